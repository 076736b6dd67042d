// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

#include "tests/tools/tool_test_support.h"

namespace {

using solver::Outcome;

class SolverTest : public ::testing::Test {
 protected:
  solver::TranspositionTable table{20};
  solver::Solver solver{table};
};

// The first positions of each public set: exact scores where the set is quick to solve,
// the sign (a weak solve) for the opening sets. The whole sets are the benchmark's job.
TEST_F(SolverTest, AgreesWithThePublicTestPositions) {
  struct Set {
    const char* name;
    size_t count;
    bool exact;
  } sets[] = {{"Test_L3_R1", 30, true},
              {"Test_L2_R1", 30, true},
              {"Test_L2_R2", 10, true},
              {"Test_L1_R1", 10, false},
              {"Test_L1_R2", 3, false}};
  for (const Set& set : sets) {
    const auto lines = tooltest::ReadTestSet(set.name, set.count);
    if (lines.empty())
      FAIL() << "public test positions not found in " << KORBALT_SHARED_DIR << " (README: the public test positions)";
    ASSERT_EQ(lines.size(), set.count) << set.name;
    for (const auto& line : lines) {
      const solver::Bitboard board = tooltest::Played(line.moves);
      if (set.exact)
        EXPECT_EQ(solver.Score(board), line.score) << set.name << ' ' << line.moves;
      else
        EXPECT_EQ(static_cast<int>(solver.Solve(board)), tooltest::Sign(line.score)) << set.name << ' ' << line.moves;
    }
  }
}

// Random end games against the plain minimax: catches pruning that cuts a real line.
TEST_F(SolverTest, WeakAndExactSolvesAgreeWithPlainMinimaxInEndGames) {
  std::mt19937 random(12);
  int checked = 0;
  while (checked < 200) {
    solver::Bitboard board;
    while (board.plies < 32 && !solver::HasFour(board.Opponent())) {
      const int column = random() % solver::Width;
      if (board.CanPlay(column)) board.PlayColumn(column);
    }
    if (solver::HasFour(board.Opponent())) continue;
    const int plain = tooltest::PlainOutcome(board);
    EXPECT_EQ(static_cast<int>(solver.Solve(board)), plain);
    EXPECT_EQ(tooltest::Sign(solver.Score(board)), plain);
    ++checked;
  }
}

// The exact score by plain alpha-beta, with none of the solver's shortcuts.
int PlainScore(const solver::Bitboard& board, int alpha, int beta) {
  if (board.plies == solver::Cells) return 0;
  for (int c = 0; c < solver::Width; ++c)
    if (board.CanPlay(c) && board.CompletesFour(c)) return (solver::Cells + 1 - board.plies) / 2;
  int best = -solver::Cells;
  for (int c = 0; c < solver::Width && alpha < beta; ++c) {
    if (!board.CanPlay(c)) continue;
    solver::Bitboard child = board;
    child.PlayColumn(c);
    best = std::max(best, -PlainScore(child, -beta, -alpha));
    alpha = std::max(alpha, best);
  }
  return best;
}

// Exact scores of random end games with 8 to 14 empty cells, where the search turns from the
// table to its end-game nodes and the claimeven bound cuts: against plain alpha-beta. A
// bound that claims too much or a pruning that loses the distance of a win shows here.
TEST_F(SolverTest, ExactScoresOfEndGamesAgreeWithPlainAlphaBeta) {
  std::mt19937 random(35);
  int checked = 0;
  int followUpPositions = 0;
  while (checked < 150) {
    const int discs = 28 + static_cast<int>(random() % 7);
    solver::Bitboard board;
    while (board.plies < discs && !solver::HasFour(board.Opponent())) {
      const int column = random() % solver::Width;
      if (board.CanPlay(column)) board.PlayColumn(column);
    }
    if (solver::HasFour(board.Opponent()) || board.CanWinAtOnce()) continue;
    bool evenColumns = board.plies % 2 == 0;
    for (int c = 0; c < solver::Width; ++c)
      evenColumns = evenColumns && solver::CountCells(board.occupied & solver::ColumnBits(c)) % 2 == 0;
    followUpPositions += evenColumns;
    table.Clear();
    EXPECT_EQ(solver.Score(board), PlainScore(board, -solver::Cells, solver::Cells)) << board.plies << " discs";
    ++checked;
  }
  EXPECT_GT(followUpPositions, 5);
}

TEST_F(SolverTest, ScoresCountTheWinnersDiscs) {
  // Yellow completes a vertical four with its fourth disc: 22 - 4.
  EXPECT_EQ(solver.Score(tooltest::Played("121212")), 18);
  // Red cannot stop yellow's open three on the bottom row: yellow wins with its fourth disc.
  EXPECT_EQ(solver.Score(tooltest::Played("31415")), -18);
}

// A budget, a stop flag and a past deadline all abandon a hard search at
// once; what they leave in the table must not make later answers wrong.
TEST_F(SolverTest, AnAbandonedSearchDoesNotPoisonTheTable) {
  const solver::Bitboard hard = tooltest::Played("4453");
  std::atomic<uint8_t> stop{1};
  constexpr uint64_t NoBudget = std::numeric_limits<uint64_t>::max();
  const struct {
    const char* name;
    uint64_t budget;
    const std::atomic<uint8_t>* flag;
    bool pastDeadline;
  } ways[] = {{"node budget", 1000, nullptr, false},
              {"stop flag", NoBudget, &stop, false},
              {"deadline", NoBudget, nullptr, true}};
  const auto lines = tooltest::ReadTestSet("Test_L2_R1", 5);
  for (const auto& way : ways) {
    table.Clear();
    solver.SetNodeBudget(way.budget);
    solver.SetStopFlag(way.flag);
    if (way.pastDeadline) solver.SetDeadline(std::chrono::steady_clock::now());
    solver.ResetNodes();
    solver.Solve(hard);
    EXPECT_TRUE(solver.Aborted()) << way.name;
    EXPECT_LE(solver.Nodes(), 8192u) << way.name;
    solver.Score(hard);
    EXPECT_TRUE(solver.Aborted()) << way.name;
    solver.SetNodeBudget(NoBudget);
    solver.SetStopFlag(nullptr);
    solver.ClearDeadline();
    for (const auto& line : lines) EXPECT_EQ(solver.Score(tooltest::Played(line.moves)), line.score) << line.moves;
    EXPECT_FALSE(solver.Aborted());
  }
}

// Known results three plies below middle games, looked up by a lookup that asks a second solver. Told the
// truth, the solver answers as before with fewer nodes; told that every such position is a
// draw, its weak answers follow the lie, which shows they were taken.
TEST_F(SolverTest, KnownResultsAreTakenAsBounds) {
  struct Oracle {
    solver::TranspositionTable table{16};
    solver::Solver judge{table};
    bool lie = false;
  } oracle;
  solver::KnownResults known;
  known.context = &oracle;
  known.lookup = [](const void* context, const solver::Bitboard& board) {
    auto& o = *const_cast<Oracle*>(static_cast<const Oracle*>(context));
    return o.lie ? 0 : static_cast<int>(o.judge.Solve(board));
  };
  const auto lines = tooltest::ReadTestSet("Test_L2_R2", 8);
  if (lines.empty())
    FAIL() << "public test positions not found in " << KORBALT_SHARED_DIR << " (README: the public test positions)";
  int changed = 0;
  for (const auto& line : lines) {
    const std::string& moves = line.moves;
    const solver::Bitboard board = tooltest::Played(moves);
    known.discs = uint64_t{1} << (board.plies + 3);
    table.Clear();
    solver.SetKnownResults(nullptr);
    solver.ResetNodes();
    const int score = solver.Score(board);
    const Outcome outcome = solver.Solve(board);
    const uint64_t alone = solver.Nodes();

    table.Clear();
    oracle.lie = false;
    solver.SetKnownResults(&known);
    solver.ResetNodes();
    EXPECT_EQ(solver.Solve(board), outcome) << moves;
    EXPECT_EQ(solver.Score(board), score) << moves;
    EXPECT_GT(solver.KnownAnswers(), 0u) << moves;
    EXPECT_LT(solver.Nodes(), alone) << moves;

    table.Clear();
    oracle.lie = true;
    if (solver.Solve(board) != outcome) ++changed;
  }
  solver.SetKnownResults(nullptr);
  EXPECT_GT(changed, 0);
}

}  // namespace
