// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/evaluation.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/position_bits.h"
#include "engine/core/search_state.h"
#include "engine/services/main_engine.h"
#include "tests/support/board_picture.h"
#include "tests/support/evaluate_position.h"

namespace {

// Columns 2..6 full; columns 1 and 7 hold one disc each, so their cells from row 3 up are
// not yet playable. Yellow would complete four at column 1 row 3 (horizontally) and at
// column 7 row 6; red has no winning cell.
const BoardPicture YellowOddThreat = {".RYYYR.", ".YYYRY.", ".YRRYR.", ".YYYRR.", ".RRYYR.", "RYYRRYY"};
// The same with a red disc at column 4 row 6: red now also completes four at column 7 row 3
// (diagonally), an odd-row threat in a column of its own.
const BoardPicture BothOddThreats = {".RYRYR.", ".YYYRY.", ".YRRYR.", ".YYYRR.", ".RRYYR.", "RYYRRYY"};
// Red completes four at column 1 rows 3 and 4 and at column 7 row 3; yellow nowhere.
const BoardPicture TwoRedOddColumns = {".RYRYY.", ".YRYRY.", ".YYRYR.", ".RRRYR.", ".YRYYR.", "RYYRRYY"};
// Column 1 empty: red completes four at its row 2. Red three-with-a-gap potentials at rows
// 2 and 4 of column 1, a yellow one at row 5: -300 + 1 - 2.
const BoardPicture RedEvenThreat = {".RYYYRY", ".YRRRYY", ".YRYYYR", ".RYRRRY", ".RRRYYR", ".RRYYRY"};
// 16 discs: red completes four at column 6 row 2 (horizontally), not yet playable.
const BoardPicture SixteenDiscs = {".......", ".......", ".......", "R..YY.R", "YYRRR.Y", "RYYRY.R"};
// Yellow completes four at column 4 row 1: playable at once, so no threat for the evaluation.
const BoardPicture BottomRowWin = {".......", ".......", ".......", ".......", ".......", "YYY...."};
const BoardPicture EmptyBoard = {".......", ".......", ".......", ".......", ".......", "......."};

struct EvaluationCase {
  const char* situation;
  const BoardPicture* board;
  uint32_t searchPly;
  int value;
};

TEST(Evaluate, GivesTheBandOfTheThreatStructure) {
  const EvaluationCase cases[] = {
      {"empty board", &EmptyBoard, 1, 0},
      {"a winning cell in the bottom row", &BottomRowWin, 17, 0},
      {"yellow odd-row threat, red none", &YellowOddThreat, 1, 300},
      {"odd-row threats of both in different columns", &BothOddThreats, 1, 0},
      {"red odd-row threats in two columns", &TwoRedOddColumns, 1, -400},
      {"red even-row threat with potentials", &RedEvenThreat, 1, -301},
      {"early: no potentials are counted", &SixteenDiscs, 3, -300},
      {"from ply 20 on the potentials count", &SixteenDiscs, 4, -299},
  };
  for (const EvaluationCase& c : cases) {
    SCOPED_TRACE(c.situation);
    SetUpBoard(*c.board);
    MainEngine.SearchPly = c.searchPly;
    EXPECT_EQ(EvaluatePosition(MainEngine), c.value);
  }
  MainEngine.SearchPly = 0;
}

struct ThreatCase {
  const char* situation;
  BoardPicture board;
  int column, slot, colour;
  bool threat;
};

TEST(ThreatAt, FindsThreeWithAGapThroughTheCell) {
  const ThreatCase cases[] = {
      {"two beside it, open beyond",
       {".......", ".......", ".......", ".......", ".......", ".YY...."},
       4,
       6,
       Yellow,
       true},
      {"gap between the two", {".......", ".......", ".......", ".......", ".......", ".Y.Y..."}, 5, 6, Yellow, true},
      {"one disc is not enough",
       {".......", ".......", ".......", ".......", ".......", ".Y....."},
       4,
       6,
       Yellow,
       false},
      {"closed on both sides", {".......", ".......", ".......", ".......", ".......", "RYY.R.."}, 4, 6, Yellow, false},
      {"the other colour's discs",
       {".......", ".......", ".......", ".......", ".......", ".YY...."},
       4,
       6,
       Red,
       false},
      {"diagonal up from the corner",
       {".......", ".......", ".......", "..Y....", ".YR....", ".RY...."},
       1,
       6,
       Yellow,
       true},
      {"diagonal down to the right",
       {".......", ".......", ".......", "RY.....", "RRY....", "YRR...."},
       1,
       3,
       Yellow,
       true},
      {"no vertical direction",
       {".......", ".......", ".......", ".......", "...Y...", "...Y..."},
       4,
       4,
       Yellow,
       false},
      {"a window over the edge matches",
       {".......", ".......", ".......", ".......", ".......", "YY....."},
       3,
       6,
       Yellow,
       true},
  };
  for (const ThreatCase& c : cases) {
    SCOPED_TRACE(c.situation);
    SetUpBoard(c.board);
    EXPECT_EQ(MainEngine.ThreatAt(c.column, c.slot, c.colour), c.threat);
  }
}

// The evaluation inside the search finds the potentials of all cells at once; it must
// agree with the cell-by-cell reading everywhere, the edges included.
TEST(ThreatAt, TheBitboardFormAgreesOnRandomBoards) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> cell(-1, 1);
  for (int board = 0; board < 2000; ++board) {
    MainEngine.ResetPosition();
    for (int c = 1; c <= 7; ++c)
      for (int s = 1; s <= 6; ++s) MainEngine.Cell(c, s) = cell(rng);
    MainEngine.SyncPositionBits();
    for (int colour : {Yellow, Red}) {
      const uint64_t threats = ThreatCells(MainEngine.DiscsOf(colour), MainEngine.OccupiedCells());
      for (int c = 1; c <= 7; ++c)
        for (int s = 1; s <= 6; ++s)
          ASSERT_EQ(((threats >> CellBit(c, s)) & 1) != 0, MainEngine.ThreatAt(c, s, colour))
              << "board " << board << " cell " << c << s << " colour " << colour;
    }
  }
  MainEngine.ResetPosition();
}

}  // namespace
