// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the shared position to a game given as column digits, the way the program plays
// moves: keys first, then ApplyMove.
#pragma once

#include <string_view>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"

inline void PlayMoves(std::string_view columns) {
  ResetGameState();
  NullGameView view;
  GameRecord record(view);
  for (char digit : columns) record.ApplyMove(digit - '0');
  MainEngine.StopSearch = 0;
}
