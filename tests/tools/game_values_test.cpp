// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/game_values.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/solver/position_code.h"
#include "engine/solver/solver.h"
#include "tests/tools/tool_test_support.h"
#include "tools/databases/database_generator.h"
#include "tools/databases/database_record.h"

namespace {

// Values four plies below an end game, taken from the solver, lifted ply by ply to the end
// game itself: every level must agree with the solver, including immediate wins.
TEST(GameValues, MinimaxFromDeeperValuesAgreesWithTheSolver) {
  const auto endGame = tooltest::ThirtyPlyEndGame();
  if (!endGame)
    FAIL() << "public test positions not found in " << KORBALT_SHARED_DIR << " (README: the public test positions)";
  const solver::Bitboard start = *endGame;
  solver::TranspositionTable table(18);
  solver::Solver solver(table);
  auto solved = [&](int plies) {
    solver::LevelValues values;
    for (const auto& p : solver::PositionsAfter(plies, start))
      values[solver::PairKey(p.Board())] = static_cast<int8_t>(solver.Solve(p.Board()));
    return values;
  };
  solver::LevelValues deeper = solved(34);
  for (int plies = 33; plies >= 30; --plies) {
    const solver::LevelValues lifted = solver::ValuesOneLevelUp(start, plies, deeper);
    EXPECT_EQ(lifted, solved(plies)) << plies << " plies";
    deeper = lifted;
  }
}

TEST(GameValues, DatabaseRecordsGiveDrawsLossesAndByAbsenceWins) {
  const auto positions = solver::PositionsAfter(2);
  ASSERT_GE(positions.size(), 3u);
  // The first position stored as a draw, the second under its mirror code as a loss, the
  // third absent.
  std::vector<uint64_t> records = {positions[0].code + solver::DrawCount, solver::MirrorCode(positions[1].code)};
  std::sort(records.begin(), records.end());
  const solver::LevelValues values = solver::ValuesFromDatabase(positions, records);
  EXPECT_EQ(values.at(solver::PairKey(positions[0].Board())), 0);
  EXPECT_EQ(values.at(solver::PairKey(positions[1].Board())), -1);
  EXPECT_EQ(values.at(solver::PairKey(positions[2].Board())), 1);
}

// Two databases below an end game, made from the solver's results, checked against each
// other: they agree, and a single record changed from a draw to a loss is caught.
TEST(GameValues, DatabaseCheckedAgainstTheOneTwoPliesDeeper) {
  const auto endGame = tooltest::ThirtyPlyEndGame();
  if (!endGame)
    FAIL() << "public test positions not found in " << KORBALT_SHARED_DIR << " (README: the public test positions)";
  const solver::Bitboard start = *endGame;
  solver::TranspositionTable table(18);
  solver::Solver solver(table);
  auto database = [&](int plies) {
    const auto positions = solver::PositionsAfter(plies, start);
    std::vector<solver::Result> results;
    for (const auto& p : positions) {
      const solver::Outcome outcome = solver.Solve(p.Board());
      results.push_back(outcome == solver::Outcome::Win    ? solver::Result::Win
                        : outcome == solver::Outcome::Draw ? solver::Result::Draw
                                                           : solver::Result::Loss);
    }
    return solver::DatabaseRecords(positions, results);
  };
  std::vector<uint64_t> checked = database(32);
  const std::vector<uint64_t> deeper = database(34);

  const solver::LevelAgreement agreement = solver::CheckAgainstDeeper(start, 32, checked, deeper);
  EXPECT_EQ(agreement.positions, solver::PositionsAfter(32, start).size());
  EXPECT_EQ(agreement.disagreements, 0u);
  EXPECT_EQ(agreement.drawn + agreement.lost, checked.size());
  EXPECT_GT(agreement.won, 0u);
  EXPECT_GT(agreement.drawn, 0u);
  EXPECT_GT(agreement.lost, 0u);

  const auto draw =
      std::find_if(checked.begin(), checked.end(), [](uint64_t n) { return solver::ValueOf(n) == solver::DrawCount; });
  ASSERT_NE(draw, checked.end());
  const uint64_t code = solver::CodeOf(*draw);
  *draw = code;  // a loss with unknown distance
  const solver::LevelAgreement tampered = solver::CheckAgainstDeeper(start, 32, checked, deeper);
  EXPECT_EQ(tampered.disagreements, 1u);
  EXPECT_EQ(tampered.firstDisagreement, code);
}

}  // namespace
