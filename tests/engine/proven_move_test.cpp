// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The master's proof at the root, with the shipped position databases: the column it plays
// keeps the exact value (the fastest win, a draw, the longest defence), equal columns go by
// the preference, and a proof that does not come in time plays nothing.
#include "engine/services/proven_move.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/exact_scores.h"
#include "tests/support/engine_position.h"

namespace {

constexpr int CentreOrder[7] = {4, 3, 5, 6, 2, 1, 7};
constexpr int EdgeOrder[7] = {7, 1, 2, 6, 5, 3, 4};

class ProvenMoveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int i = 0; i < 3; ++i) databases_[i] = std::make_unique<cDB>(i, std::string(KORBALT_PROGRAM_DIR) + "/");
  }
  static void TearDownTestSuite() {
    for (auto& database : databases_) database.reset();
  }
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      if (!databases_[i]->IsAvailable()) GTEST_SKIP() << "the shipped databases are not in " << KORBALT_PROGRAM_DIR;
      PositionDatabase[i] = databases_[i].get();
    }
    MainEngine.StopSearch = 0;
  }
  void TearDown() override {
    for (auto& database : PositionDatabase) database = nullptr;
  }

  static std::unique_ptr<cDB> databases_[3];
};

std::unique_ptr<cDB> ProvenMoveTest::databases_[3];

// The exact score of the position after `column`, for the side to move there.
int ScoreAfter(const std::string& moves, int column) {
  solver::Bitboard board;
  EXPECT_TRUE(solver::ParseMoves(moves + static_cast<char>('0' + column), board));
  return exact::AnalysisSolver().Score(board);
}

// The positions: the heuristic search lost "713411412263233777335" (drawn) with 5 and
// "54276454333642" (won) with 3 at one second a move. "4534" is lost: its columns score
// -2 -2 -4 -3 -2 -5 -5, so the longest defence is 1, 2 or 5, whichever is preferred.
TEST_F(ProvenMoveTest, PlaysTheColumnThatKeepsTheExactValue) {
  const struct {
    const char* moves;
    const int (&preference)[7];
    int score;   // exact, for the side to move
    int column;  // 0: any column that keeps the score
  } cases[] = {
      {"4534", CentreOrder, -2, 5},
      {"4534", EdgeOrder, -2, 1},
      {"713411412263233777335", CentreOrder, 0, 0},
      {"54276454333642", CentreOrder, 0, 0},
      {"54276454333642", EdgeOrder, 0, 0},
      {"2252576253462244111563365343671351441", CentreOrder, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves);
    SetPosition(c.moves);
    const ProvenMove proven = FindProvenMove(exact::CurrentBoard(), c.preference, std::chrono::seconds(600));
    ASSERT_NE(proven.column, 0);
    solver::Bitboard board;
    solver::ParseMoves(c.moves, board);
    const int score = exact::AnalysisSolver().Score(board);
    if (c.score != 0) {
      EXPECT_EQ(score, c.score);
    }
    EXPECT_EQ(-ScoreAfter(c.moves, proven.column), score) << "column " << proven.column;
    EXPECT_EQ(proven.value, exact::SearchValue(score, board.plies));
    if (c.column != 0) {
      EXPECT_EQ(proven.column, c.column);
    }
    // No column before it in the preference keeps the score.
    for (int column : c.preference) {
      if (column == proven.column) break;
      if (board.CanPlay(column - 1)) {
        EXPECT_LT(-ScoreAfter(c.moves, column), score) << "column " << column;
      }
    }
  }
}

// An immediate four needs no solver; a hard opening without time, or with the engine stopped,
// is not settled and leaves the move to the search.
TEST_F(ProvenMoveTest, SettlesOnlyWhatItProvesInTime) {
  SetPosition("445566");
  ProvenMove proven = FindProvenMove(exact::CurrentBoard(), CentreOrder, std::chrono::milliseconds(0));
  EXPECT_EQ(proven.column, 3);
  EXPECT_EQ(proven.value, WinValue - 1);

  exact::ForgetResults();
  SetPosition("4453");
  proven = FindProvenMove(exact::CurrentBoard(), CentreOrder, std::chrono::milliseconds(0));
  EXPECT_EQ(proven.column, 0);
  EXPECT_GT(proven.nodes, 0u);

  MainEngine.StopSearch = 1;
  proven = FindProvenMove(exact::CurrentBoard(), CentreOrder, std::chrono::seconds(600));
  EXPECT_EQ(proven.column, 0);
  MainEngine.StopSearch = 0;
}

// Beside the search: a proof that settles stops the search by StopSearch and hands over the
// column that keeps the value; one cancelled before it settles gives nothing and leaves
// StopSearch alone. Neither leaves a limit on the shared solver.
TEST_F(ProvenMoveTest, BesideTheSearchASettledProofStopsItAndACancelledOneGivesNothing) {
  const std::string drawn = "713411412263233777335";
  SetPosition(drawn);
  exact::ForgetResults();
  {
    ProofBeside proof(exact::CurrentBoard(), CentreOrder, std::chrono::steady_clock::time_point::max());
    for (int waited = 0; waited < 600000 && !MainEngine.StopSearch; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(MainEngine.StopSearch, 1);
    const ProvenMove proven = proof.Finish(false);
    ASSERT_NE(proven.column, 0);
    EXPECT_EQ(proven.value, 0);
    EXPECT_EQ(ScoreAfter(drawn, proven.column), 0);
  }
  MainEngine.StopSearch = 0;

  // Without the exact opening scores the sign of this four-disc opening takes the solver far
  // more than the few thousand positions after which it first looks at its flags.
  ASSERT_EQ(OpeningExactScores, nullptr);
  exact::ForgetResults();
  SetPosition("4453");
  {
    ProofBeside proof(exact::CurrentBoard(), CentreOrder, std::chrono::steady_clock::time_point::max());
    const ProvenMove proven = proof.Finish(true);  // at its first look at the flag
    EXPECT_EQ(proven.column, 0);
    EXPECT_EQ(MainEngine.StopSearch, 0);
  }
  solver::Bitboard board;
  solver::ParseMoves("445", board);
  exact::AnalysisSolver().Solve(board);
  EXPECT_FALSE(exact::AnalysisSolver().Aborted());
}

// The deadline does not outlive the proof: the analysis commands share the solver.
TEST_F(ProvenMoveTest, LeavesTheAnalysisSolverUnlimited) {
  exact::ForgetResults();
  SetPosition("4453");
  FindProvenMove(exact::CurrentBoard(), CentreOrder, std::chrono::milliseconds(0));
  solver::Bitboard board;
  solver::ParseMoves("445", board);
  solver::Solver& solver = exact::AnalysisSolver();
  solver.Solve(board);
  EXPECT_FALSE(solver.Aborted());
}

}  // namespace
