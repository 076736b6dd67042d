// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exact scores of the positions of the first plies, computed once by korbalt-openingscores
// (tools/databases) with the position databases' help and stored in the program. Below the
// databases the solver needs minutes for these positions; each lies on the way of every
// search from the empty board, so a stored answer there saves the whole search below it.
#pragma once

#include "engine/solver/bitboard.h"

namespace solver {

// Positions with at most this many discs are stored, every one of them (or its mirror image).
constexpr int StoredScorePlies = 1;
constexpr int NoStoredScore = 100;

// The exact score of a position with at most StoredScorePlies discs; NoStoredScore for deeper
// positions.
int StoredScore(const Bitboard& board);

// How many positions are stored, and the moves and score of the i-th, in the order of the
// table (for the tool's and the tests' checks).
int StoredScoreCount();
struct StoredPosition {
  const char* moves;
  int score;
};
StoredPosition StoredScoreAt(int index);

}  // namespace solver
