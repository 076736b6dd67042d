// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/analysis_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/position.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"

namespace {

// The thread that hands out the work sets up the next position while the pool solves, and
// every disc it places raises StopSearch for a moment: a solver that listened came back
// "aborted", and a column was answered "?". The pool's solvers finish whatever the flag
// says, with the analysis solver's scores, and every job given runs before the pool ends.
TEST(AnalysisPool, SolversFinishWhateverStopSearchSays) {
  const char* const positions[] = {"274552224131661", "2531276566711153", "5455174361263362", "175256615616333575"};
  std::vector<int> expected;
  for (const char* moves : positions) {
    solver::Bitboard board;
    ASSERT_TRUE(solver::ParseMoves(moves, board));
    expected.push_back(exact::AnalysisSolver().Score(board));
  }
  exact::ForgetResults();
  std::vector<int> scores(std::size(positions));
  std::atomic<int> aborted{0};
  MainEngine.StopSearch = 1;
  {
    AnalysisPool pool(2);
    for (size_t i = 0; i < std::size(positions); ++i) {
      pool.Submit([&, i](solver::Solver& solver) {
        solver::Bitboard board;
        solver::ParseMoves(positions[i], board);
        scores[i] = solver.Score(board);
        aborted += solver.Aborted();
      });
    }
  }
  MainEngine.StopSearch = 0;
  EXPECT_EQ(aborted, 0);
  EXPECT_EQ(scores, expected);
}

}  // namespace
