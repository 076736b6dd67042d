// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Results the solver may take instead of searching on: the program's position databases
// know win, draw or loss for every position with 8, 10 or 12 discs. A weak result enters
// the search as a bound on the exact score (a win is at least +1, a loss at most -1, a draw
// exactly 0), so a search for an exact score stays exact and searches on below a bound that
// does not settle its window.
#pragma once

#include <cstdint>

#include "engine/solver/bitboard.h"

namespace solver {

struct KnownResults {
  static constexpr int Unknown = 2;

  // Bit n set: positions with n discs may be asked.
  uint64_t discs = 0;
  // +1 the side to move wins, 0 a draw, -1 it loses, Unknown when there is no answer.
  int (*lookup)(const void* context, const Bitboard& board) = nullptr;
  const void* context = nullptr;

  bool Covers(int plies) const { return (discs >> plies) & 1; }

  // Exact scores for whole disc counts (the opening database): bit n set, positions with n
  // discs may be asked; the answer is the exact score, or NoExactScore.
  static constexpr int NoExactScore = 100;
  uint64_t exactDiscs = 0;
  int (*exactLookup)(const void* context, const Bitboard& board) = nullptr;
  bool CoversExactly(int plies) const { return (exactDiscs >> plies) & 1; }
};

}  // namespace solver
