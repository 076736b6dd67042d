// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the move computation runs for the side to move at full strength, within the time
// per move and with the same stop rules, but its move is reported as a hint and not played.
// Its proof of the root may take the whole time per move, so that a settled position gets
// the perfect column (in a lost one the longest defence).
#pragma once

#include "engine/services/move_computation.h"

// Runs `computeMove` (the engine thread's move computation) with its move report turned
// into ReportHint; the position and the keys stay as they were, and what it computed is
// returned. A computation stopped without "ziehen" gives no hint (and column 0).
ComputedMove ComputeHint(MoveFunction computeMove, const EngineOptions& options);
