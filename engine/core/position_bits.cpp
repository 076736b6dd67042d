// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/position_bits.h"

// Rebuilds both colour bitboards from all 42 cells, so no stale bit survives.
void Position::SyncPositionBits() {
  uint64_t bits[2] = {0, 0};
  for (int column = 1; column <= 7; ++column)
    for (int slot = 1; slot <= 6; ++slot) {
      const int cell = Cell(column, slot);
      // Column 2 runs from bit 9 (slot 6) to bit 14 (slot 1).
      if (cell != Empty) bits[ColourIndex(cell)] |= uint64_t{1} << CellBit(column, slot);
    }
  ColourBits[0] = bits[0];
  ColourBits[1] = bits[1];
}
