// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game the input chooses: the byte at `countAt` says how many moves (0 to 42), the bytes
// after it their columns. Moves into a full column or after four in a row are skipped, so
// every input gives a legal position for the harness to work on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"

namespace fuzz {

// Plays the moves into `game` from a new game; answers the index of the first byte after them.
inline size_t PlayFuzzedGame(GameRecord& game, const uint8_t* data, size_t size, size_t countAt) {
  ResetGameState();
  size_t at = countAt + 1;
  for (int moves = data[countAt] % 43; moves > 0 && at < size; --moves, ++at) {
    const int column = data[at] % 7 + 1;
    const int slot = DropSlot(column);
    if (MainEngine.GameOver || slot == 0) continue;
    game.ApplyMove(column);
  }
  return at;
}

}  // namespace fuzz
