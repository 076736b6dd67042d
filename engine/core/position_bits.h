// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A position as two bitboards (Position::ColourBits), kept beside the Board array for the
// search's line tests and the evaluation: one bit per cell, nine bits per column (six rows from the
// bottom, then three always-empty bits). Like the Board's border, the empty bits make every
// cell up to three steps beyond the field read empty, whichever way a line leaves it.
// Bit (column, slot) = 9 x (column - 1) + (6 - slot).
//
// The bits follow the Board only where discs are dropped for searching (DropDisc and
// TakeBackDisc in search.h); whoever sets cells directly calls SyncPositionBits before the
// bits are read. The search entry points do that, so only the search's own recursion relies
// on them.
#pragma once

#include <cstdint>

#include "engine/core/position.h"

constexpr int ColumnStride = 9;
constexpr uint64_t BottomRow = 0x0040201008040201ULL;  // row 1 of every column
constexpr uint64_t FieldBits = BottomRow * 0x3F;       // the 42 cells
constexpr uint64_t ColumnBits = 0x3F;                  // column 1; shift by 9 per column

constexpr int CellBit(int column, int slot) { return ColumnStride * (column - 1) + 6 - slot; }
constexpr int ColourIndex(int colour) { return colour == Yellow ? 0 : 1; }

// The cell on top of each column that is not full.
inline uint64_t PlayableCells(uint64_t occupied) { return (occupied + BottomRow) & FieldBits; }

// Every empty or occupied field cell where a disc of the colour whose discs are `discs`
// would complete four sideways (horizontally or diagonally), as CompletesFourSideways.
inline uint64_t SidewaysFours(uint64_t discs) {
  uint64_t fours = 0;
  // Steps: 9 along a row, 8 and 10 along the two diagonals. A window of four that holds the
  // cell: three discs on one side, two and one, one and two, or three on the other.
  for (const int step : {9, 8, 10}) {
    const uint64_t near = (discs << step) & (discs << 2 * step);  // two discs below the cell
    fours |= near & (discs << 3 * step);
    fours |= near & (discs >> step);
    const uint64_t far = (discs >> step) & (discs >> 2 * step);  // two discs above it
    fours |= far & (discs << step);
    fours |= far & (discs >> 3 * step);
  }
  return fours & FieldBits;
}

// Cells with three discs of the colour directly below, the vertical part of CompletesFour.
inline uint64_t VerticalFours(uint64_t discs) { return (discs << 1) & (discs << 2) & (discs << 3) & FieldBits; }
