// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the shared position from a picture of the board: six rows, top row first, one
// character per column 1..7 ('Y' yellow, 'R' red, '.' empty). Keys, FreeCells and
// MoveCount follow the discs; yellow moves when both colours have as many discs.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"

using BoardPicture = std::array<std::string_view, 6>;

inline void SetUpBoard(const BoardPicture& rows) {
  MainEngine.ResetPosition();
  int yellow = 0;
  int red = 0;
  for (int slot = 1; slot <= 6; ++slot) {
    for (int column = 1; column <= 7; ++column) {
      const char c = rows[slot - 1][column - 1];
      if (c == '.') continue;
      const int colour = c == 'Y' ? Yellow : Red;
      MainEngine.Cell(column, slot) = colour;
      MainEngine.UpdateHashKeys(column, slot, colour);
      ++(colour == Yellow ? yellow : red);
    }
  }
  for (int column = 1; column <= 7; ++column) MainEngine.FreeCells[column] = MainEngine.CountFreeCells(column);
  MainEngine.MoveCount = static_cast<uint16_t>(yellow + red);
  MainEngine.SideToMove = yellow == red;
}
