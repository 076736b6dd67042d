// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/opening_scores.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solver {
namespace {

// Made by `korbalt-openingscores 1` on the shipped databases: one line per position up to
// mirror images, the moves from the empty board and the exact score for the side to move.
constexpr StoredPosition Stored[] = {
#include "engine/solver/opening_scores_table.inc"
};

uint64_t MirrorFreeKey(const Bitboard& board) { return std::min(board.Key(), board.MirrorKey()); }

struct KeyedScores {
  std::array<std::pair<uint64_t, int>, std::size(Stored)> entries{};

  KeyedScores() {
    for (size_t i = 0; i < std::size(Stored); ++i) {
      Bitboard board;
      ParseMoves(Stored[i].moves, board);
      entries[i] = {MirrorFreeKey(board), Stored[i].score};
    }
    std::sort(entries.begin(), entries.end());
  }
};

const KeyedScores& Keyed() {
  static const KeyedScores keyed;
  return keyed;
}

}  // namespace

int StoredScore(const Bitboard& board) {
  if (board.plies > StoredScorePlies) return NoStoredScore;
  const auto& entries = Keyed().entries;
  const uint64_t key = MirrorFreeKey(board);
  const auto at = std::lower_bound(entries.begin(), entries.end(), std::pair<uint64_t, int>{key, -1000});
  return at != entries.end() && at->first == key ? at->second : NoStoredScore;
}

int StoredScoreCount() { return static_cast<int>(std::size(Stored)); }

StoredPosition StoredScoreAt(int index) { return Stored[index]; }

}  // namespace solver
