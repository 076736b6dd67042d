// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 64-bit position code the program's databases and learned-position files are keyed by:
// each column's contents (read from the bottom, '1' yellow, '2' red, '0' empty) as its index
// among all column contents without four equal discs stacked, sorted as text; column 1's
// index in bits 49-55 down to column 7's in bits 7-13. Bits 0-6 are left for a record's value.
#pragma once

#include <cstdint>

#include "engine/solver/bitboard.h"

namespace solver {

// Index of the column contents `height` discs high whose yellow discs are `yellowBits`
// (bit 0 = bottom cell); 111 for contents holding a vertical four.
int ColumnContentIndex(int height, unsigned yellowBits);

uint64_t PositionCodeOf(const Bitboard& board);
uint64_t MirrorCode(uint64_t code);

}  // namespace solver
