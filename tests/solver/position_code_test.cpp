// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/position_code.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/position.h"
#include "tests/tools/tool_test_support.h"

namespace {

// Lays the solver's position onto the engine's board, disc by disc.
void PlaceOnEngineBoard(const std::string& moves) {
  MainEngine.ResetPosition();
  int colour = Yellow;
  for (char digit : moves) {
    const int column = digit - '0';
    const int slot = MainEngine.CountFreeCells(column);
    MainEngine.Cell(column, slot) = colour;
    MainEngine.UpdateHashKeys(column, slot, colour);
    colour = -colour;
  }
}

TEST(PositionCode, MatchesTheEngineOnRandomGames) {
  std::mt19937 random(3);
  for (int game = 0; game < 200; ++game) {
    std::string moves;
    solver::Bitboard board;
    while (board.plies < solver::Cells && !solver::HasFour(board.Opponent())) {
      const int column = random() % solver::Width;
      if (!board.CanPlay(column)) continue;
      board.PlayColumn(column);
      moves += static_cast<char>('1' + column);
      PlaceOnEngineBoard(moves);
      const uint64_t code = solver::PositionCodeOf(board);
      ASSERT_EQ(code, MainEngine.ComputePositionCode()) << moves;
      ASSERT_EQ(solver::MirrorCode(code), MirrorPositionCode(code)) << moves;
    }
  }
}

TEST(PositionCode, KnownCodesAndColumnIndices) {
  EXPECT_EQ(solver::PositionCodeOf(tooltest::Played("")), 0u);
  EXPECT_EQ(solver::PositionCodeOf(tooltest::Played("1")), uint64_t{1} << 49);
  EXPECT_EQ(solver::PositionCodeOf(tooltest::Played("4")), uint64_t{1} << 28);
  EXPECT_EQ(solver::PositionCodeOf(tooltest::Played("7")), uint64_t{1} << 7);
  EXPECT_EQ(solver::ColumnContentIndex(0, 0), 0);
  EXPECT_EQ(solver::ColumnContentIndex(4, 0b1111), 111);  // a vertical four is no content
  // "222122": red, red, red, yellow, red, red from the bottom is the last of the 103.
  EXPECT_EQ(solver::ColumnContentIndex(6, 0b001000), 102);
}

}  // namespace
