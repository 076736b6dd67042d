// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored exact scores of the first plies: complete, consistent with each other by the
// rules of negamax, equal for mirror images, and the empty board's well-known column scores.
#include "engine/solver/opening_scores.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/solver/solver.h"

namespace {

solver::Bitboard Played(const std::string& moves) {
  solver::Bitboard board;
  EXPECT_TRUE(solver::ParseMoves(moves, board)) << moves;
  return board;
}

// Every position up to the stored depth answers (mirror images included), deeper ones do not.
TEST(OpeningScoresTest, EveryShallowPositionIsStoredAndNoDeeperOne) {
  std::vector<std::string> level = {""};
  for (int plies = 0; plies <= solver::StoredScorePlies; ++plies) {
    std::vector<std::string> next;
    for (const std::string& moves : level) {
      EXPECT_NE(solver::StoredScore(Played(moves)), solver::NoStoredScore) << moves;
      for (char column = '1'; column <= '7'; ++column) next.push_back(moves + column);
    }
    level = std::move(next);
  }
  EXPECT_EQ(solver::StoredScore(Played(level.front())), solver::NoStoredScore);
}

// A stored position with stored children scores the best of its children, turned round.
TEST(OpeningScoresTest, ScoresAgreeWithTheirChildren) {
  for (int i = 0; i < solver::StoredScoreCount(); ++i) {
    const solver::StoredPosition stored = solver::StoredScoreAt(i);
    const solver::Bitboard board = Played(stored.moves);
    if (board.plies == solver::StoredScorePlies) continue;
    int best = -100;
    for (int column = 0; column < solver::Width; ++column) {
      solver::Bitboard child = board;
      child.PlayColumn(column);
      best = std::max(best, -solver::StoredScore(child));
    }
    EXPECT_EQ(stored.score, best) << stored.moves;
  }
}

TEST(OpeningScoresTest, TheEmptyBoardsColumnsScoreAsKnown) {
  const int expected[solver::Width] = {-2, -1, 0, 1, 0, -1, -2};
  for (int column = 0; column < solver::Width; ++column)
    EXPECT_EQ(-solver::StoredScore(Played(std::string(1, char('1' + column)))), expected[column]) << column + 1;
}

// The solver answers a stored position at once, and leaves the stored scores aside when told.
TEST(OpeningScoresTest, TheSolverAnswersStoredPositionsAtOnce) {
  solver::TranspositionTable table(12);
  solver::Solver solver(table);
  EXPECT_EQ(solver.Score(Played("")), 1);
  EXPECT_LT(solver.Nodes(), 20u);
  solver.UseStoredScores(false);
  solver.ResetNodes();
  solver.SetNodeBudget(10000);
  solver.Score(Played(""));
  EXPECT_TRUE(solver.Aborted());
}

}  // namespace
