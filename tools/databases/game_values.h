// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Win, draw or loss of every position in the first plies of the game, derived from the
// complete values one level deeper by minimax: a position is won when a move completes four
// or leads to a position lost for the opponent. Starting from the eight-ply database this
// gives the value of every position with up to seven discs without any search.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/solver/bitboard.h"
#include "tools/databases/positions.h"

namespace solver {

// +1 won, 0 drawn, -1 lost for the side to move, by the smaller of a position's key and
// its mirror image's key (a position and its mirror image have the same value).
using LevelValues = std::unordered_map<uint64_t, int8_t>;

inline uint64_t PairKey(const Bitboard& board) {
  const uint64_t key = board.Key();
  const uint64_t mirror = board.MirrorKey();
  return key < mirror ? key : mirror;
}

// Values of the listed positions from database records sorted by N (a position neither
// stored nor mirrored is won for the side to move).
LevelValues ValuesFromDatabase(const std::vector<ListedPosition>& positions, const std::vector<uint64_t>& records);

// Values of the positions `plies` deep below `start`, given the values one ply deeper.
LevelValues ValuesOneLevelUp(const Bitboard& start, int plies, const LevelValues& deeper);

// The value the side to move gets from playing `column` (the column must be playable).
int ValueOfMove(const Bitboard& board, int column, const LevelValues& deeper);

// A database checked against the database two plies deeper: the values of its positions
// follow from the deeper ones by a two-ply minimax, so every stored result must agree.
struct LevelAgreement {
  size_t positions = 0;
  size_t won = 0, drawn = 0, lost = 0;  // as the checked database says
  size_t disagreements = 0;
  uint64_t firstDisagreement = 0;  // position code, when there is one
};
LevelAgreement CheckAgainstDeeper(const Bitboard& start, int plies, const std::vector<uint64_t>& records,
                                  const std::vector<uint64_t>& deeperRecords);

}  // namespace solver
