// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// All positions after a given number of plies in which nobody has four in a row, one per
// mirror pair (the one with the smaller position code), in ascending code order: the order
// of the database files and of the generator's work. From a lopsided starting position the
// mirror images are not reachable, so then every position is listed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/solver/bitboard.h"

namespace solver {

struct ListedPosition {
  uint64_t code;
  uint64_t yellow;
  uint64_t occupied;
  Bitboard Board() const { return FromDiscs(yellow, occupied); }
};

std::vector<ListedPosition> PositionsAfter(int plies, const Bitboard& start = Bitboard{});

// What the side to move faces before any search.
enum class Threats {
  CanWin,      // it completes four at once
  MustBlock,   // one opponent cell to fill
  TwoToBlock,  // two or more opponent cells: lost
  Quiet,       // neither
};
Threats ThreatsOf(const Bitboard& board);

}  // namespace solver
