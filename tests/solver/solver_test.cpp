#include "solver/solver.h"

#include <gtest/gtest.h>

#include <random>

#include "../tools/tool_test_support.h"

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
  } sets[] = {{"Test_L3_R1", 30, true}, {"Test_L2_R1", 30, true}, {"Test_L2_R2", 10, true},
              {"Test_L1_R1", 10, false}, {"Test_L1_R2", 3, false}};
  for (const Set& set : sets) {
    const auto lines = tooltest::ReadTestSet(set.name, set.count);
    if (lines.empty()) GTEST_SKIP() << "public test positions not found in " << KORBALT_SHARED_DIR;
    ASSERT_EQ(lines.size(), set.count) << set.name;
    for (const auto& line : lines) {
      const solver::Bitboard board = tooltest::Played(line.moves);
      if (set.exact) EXPECT_EQ(solver.Score(board), line.score) << set.name << ' ' << line.moves;
      else EXPECT_EQ(static_cast<int>(solver.Solve(board)), tooltest::Sign(line.score)) << set.name << ' ' << line.moves;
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

TEST_F(SolverTest, ScoresCountTheWinnersDiscs) {
  // Yellow completes a vertical four with its fourth disc: 22 - 4.
  EXPECT_EQ(solver.Score(tooltest::Played("121212")), 18);
  // Red cannot stop yellow's open three on the bottom row: yellow wins with its fourth disc.
  EXPECT_EQ(solver.Score(tooltest::Played("31415")), -18);
}

TEST_F(SolverTest, ANodeBudgetAbandonsTheSearchWithoutPoisoningTheTable) {
  const solver::Bitboard hard = tooltest::Played("4453");
  solver.SetNodeBudget(1000);
  solver.Solve(hard);
  EXPECT_TRUE(solver.Aborted());
  solver.SetNodeBudget(std::numeric_limits<uint64_t>::max());
  const auto lines = tooltest::ReadTestSet("Test_L2_R1", 5);
  if (lines.empty()) GTEST_SKIP() << "public test positions not found in " << KORBALT_SHARED_DIR;
  for (const auto& line : lines) EXPECT_EQ(solver.Score(tooltest::Played(line.moves)), line.score) << line.moves;
  EXPECT_FALSE(solver.Aborted());
}

}  // namespace
