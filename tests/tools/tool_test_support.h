// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the data-tool tests: reading the public test positions and a plain
// minimax that knows nothing of the solver's tricks, to check it on small end games.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/solver/bitboard.h"

namespace tooltest {

struct ScoredLine {
  std::string moves;
  int score;
};

inline std::vector<ScoredLine> ReadTestSet(const std::string& name, size_t count) {
  std::ifstream in(std::string(KORBALT_SHARED_DIR) + "/testsets/" + name);
  std::vector<ScoredLine> lines;
  std::string moves;
  int score;
  while (lines.size() < count && in >> moves >> score) lines.push_back({moves, score});
  return lines;
}

inline int Sign(int value) { return (value > 0) - (value < 0); }

// Win (+1), draw (0) or loss (-1) for the side to move, by trying every move.
inline int PlainOutcome(const solver::Bitboard& board) {
  if (board.plies == solver::Cells) return 0;
  int best = -1;
  for (int c = 0; c < solver::Width && best < 1; ++c) {
    if (!board.CanPlay(c)) continue;
    if (board.CompletesFour(c)) return 1;
    solver::Bitboard child = board;
    child.PlayColumn(c);
    best = std::max(best, -PlainOutcome(child));
  }
  return best;
}

inline solver::Bitboard Played(const std::string& moves) {
  solver::Bitboard board;
  solver::ParseMoves(moves, board);
  return board;
}

// An end game 30 plies deep (the start of the third end-game test position): the positions a
// few plies below it are won, drawn and lost, and few enough for plain minimax. Empty when the
// public test positions are not there.
inline std::optional<solver::Bitboard> ThirtyPlyEndGame() {
  const auto endGames = ReadTestSet("Test_L3_R1", 3);
  if (endGames.size() < 3) return std::nullopt;
  return Played(endGames[2].moves.substr(0, 30));
}

}  // namespace tooltest
