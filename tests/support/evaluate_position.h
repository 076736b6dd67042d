// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The static evaluation of a whole position, for tests: the search only ever evaluates inside a
// node, where the bitboards and the fours are at hand.
#pragma once

#include "engine/core/engine.h"

// The value for FirstPlayer of the engine's position as it stands on the Board.
inline int EvaluatePosition(Engine& engine) {
  engine.SyncPositionBits();
  return engine.EvaluateBits(SidewaysFours(engine.ColourBits[0]), SidewaysFours(engine.ColourBits[1]));
}
