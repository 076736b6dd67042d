// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/root_fours.h"

// Tests both colours on the landing cell of each open column, placing no disc.
RootFours FindRootFours(const Position& position, int side) {
  RootFours fours;
  for (int column = 1; column <= 7; ++column) {
    const int slot = position.FreeCells[column];
    if (slot == 0) continue;
    if (position.CompletesFour(column, slot, side)) fours.own |= uint8_t(1u << column);
    // Independent of the test above: one column can set both masks, column 3 as 8.
    if (position.CompletesFour(column, slot, -side)) fours.opponent |= uint8_t(1u << column);
  }
  return fours;
}
