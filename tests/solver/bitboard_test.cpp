// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/bitboard.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/tools/tool_test_support.h"

namespace {

using solver::Bitboard;

// Four-completing cells found one cell at a time, the slow and obvious way.
uint64_t CellsByHand(uint64_t own, uint64_t occupied) {
  uint64_t cells = 0;
  for (int c = 0; c < solver::Width; ++c) {
    for (int r = 0; r < solver::Height; ++r) {
      const uint64_t cell = uint64_t{1} << (7 * c + r);
      if (occupied & cell) continue;
      if (solver::HasFour(own | cell)) cells |= cell;
    }
  }
  return cells;
}

TEST(Bitboard, FourCompletingCellsAgreeWithCellByCellTestInRandomGames) {
  std::mt19937 random(7);
  for (int game = 0; game < 300; ++game) {
    Bitboard board;
    while (board.plies < solver::Cells && !solver::HasFour(board.Opponent())) {
      for (uint64_t own : {board.mover, board.Opponent()})
        ASSERT_EQ(solver::FourCompletingCells(own, board.occupied), CellsByHand(own, board.occupied));
      int column;
      do column = random() % solver::Width;
      while (!board.CanPlay(column));
      board.PlayColumn(column);
    }
  }
}

TEST(Bitboard, ParseMovesRejectsWhatCannotBePlayed) {
  struct Case {
    const char* moves;
    bool ok;
    int plies;
  } cases[] = {
      {"", true, 0},          {"4453", true, 4}, {"444444", true, 6},
      {"4444444", false, 0},                                            // seventh disc in a full column
      {"48", false, 0},                                                 // no column 8
      {"40", false, 0},       {"4a", false, 0},  {"1212121", true, 7},  // yellow's vertical four is the last move
      {"12121212", false, 0},                                           // a move after the four
  };
  for (const Case& c : cases) {
    Bitboard board;
    std::string error;
    EXPECT_EQ(solver::ParseMoves(c.moves, board, &error), c.ok) << c.moves;
    if (c.ok)
      EXPECT_EQ(board.plies, c.plies) << c.moves;
    else
      EXPECT_FALSE(error.empty()) << c.moves;
  }
}

TEST(Bitboard, KeysTellPositionsApartAndMirrorImagesShareThemMirrored) {
  const Bitboard a = tooltest::Played("4453");
  const Bitboard b = tooltest::Played("5344");  // same discs, other order
  const Bitboard mirror = tooltest::Played("4435");
  EXPECT_EQ(a.Key(), b.Key());
  EXPECT_EQ(a.MirrorKey(), mirror.Key());
  EXPECT_NE(a.Key(), mirror.Key());
  EXPECT_EQ(tooltest::Played("44").Key(), tooltest::Played("44").MirrorKey());
  EXPECT_NE(tooltest::Played("12").Key(), tooltest::Played("21").Key());  // colours differ
}

TEST(Bitboard, SafeMovesBlockTheOnlyThreatAndGiveUpAgainstTwo) {
  // Yellow's open three on the bottom row, red to move: two cells to fill, lost.
  EXPECT_EQ(tooltest::Played("31415").SafeMoves(), 0u);
  // Yellow's vertical three: red must play on top of it.
  const Bitboard board = tooltest::Played("14141");
  EXPECT_EQ(board.SafeMoves(), board.DropCell(0));
}

TEST(Bitboard, FromDiscsRebuildsTheSideToMove) {
  for (const char* moves : {"", "4", "4453", "4453127"}) {
    const Bitboard board = tooltest::Played(moves);
    const Bitboard rebuilt = solver::FromDiscs(board.YellowDiscs(), board.occupied);
    EXPECT_EQ(rebuilt.mover, board.mover) << moves;
    EXPECT_EQ(rebuilt.plies, board.plies) << moves;
  }
}

}  // namespace
