// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/evaluation.h"
#include "engine/core/search_state.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/main_engine.h"
#include "tests/support/database_record_bytes.h"
#include "tests/support/engine_position.h"
#include "tests/support/reference_solver.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

class SearchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MainEngine.ResizeTranspositionTable(18); }

  void SetUp() override {
    MainEngine.ClearTranspositionTable();
    MainEngine.UseBook = false;
    MainEngine.StopSearch = 0;
    MainEngine.EndgameExtensions = 0;
    MainEngine.NodeCount = 0;
    MainEngine.MaxPlyReached = 0;
  }
  void TearDown() override { MainEngine.StopSearch = 0; }

  // Searches the position after `column` as the move driver does (root at ply 1) to the
  // given depth; returns the value for the side that played `column`.
  static int SearchRootMove(int column, uint32_t depth, int alpha, int beta, bool pv = true) {
    MainEngine.ResetSearchTables();
    MainEngine.SearchPly = 1;
    MainEngine.DepthLimit = depth;
    MainEngine.EtcPlyLimit = static_cast<int32_t>(depth) - 6;
    MainEngine.IterationDepth = depth;
    const int side = MainEngine.ColourToMove();
    const int slot = MainEngine.FreeCells[column];
    MainEngine.Cell(column, slot) = side;
    MainEngine.FreeCells[column] = slot - 1;
    MainEngine.UpdateHashKeys(column, slot, side);
    const int value = -MainEngine.NodeSearch(-side, -beta, -alpha, column, pv);
    MainEngine.UpdateHashKeys(column, slot, side);
    MainEngine.Cell(column, slot) = Empty;
    MainEngine.FreeCells[column] = slot;
    return value;
  }
};

// Endgames of 10 to 16 empty cells in which the side to move cannot win at once and has at
// most one cell to block.
const char* const kPositions[] = {
    "73773347143744743416516162151",  "24245226462177543466623417",    "27143777475613311661764133",
    "312154675521236417767232626",    "74134432512552271441451366",    "754476426343523643351366145",
    "4167445711557347373113544675",   "6727671456644662741155417425",  "7463764613373464236321156211724",
    "13471256746557721231226163264",  "52677675164321472411331752454", "67152117737262713366376314254",
    "125625633152262466151743577542", "13314613365121173265576636",
};

// A fail-soft result v of a search with window (alpha, beta) to the end of the game says:
// v <= alpha: the true value is at most v; v >= beta: at least v; otherwise it is v.
// At the end of the game every value is a draw (0) or decided, so the signs must fit.
void ExpectConsistent(int value, int alpha, int beta, int truth, const std::string& what) {
  if (value <= alpha)
    EXPECT_LE(truth, Sign(value)) << what;
  else if (value >= beta)
    EXPECT_GE(truth, Sign(value)) << what;
  else
    EXPECT_EQ(truth, Sign(value)) << what;
}

// Windows of the kind the deepening and the principal-variation re-searches use, one after
// the other on a shared table, so that bounds stored under one window are read under another.
TEST_F(SearchTest, FullDepthValuesFitTheReferenceUnderEveryWindow) {
  const int windows[][2] = {{-1000, 1000}, {299, 300},   {-300, -299}, {-1, 0},      {0, 1},
                            {995, 996},    {-996, -995}, {-12, 12},    {-1000, 1000}};
  for (const char* moves : kPositions) {
    SetPosition(moves);
    MainEngine.ClearTranspositionTable();
    const uint32_t depth = 42 - MainEngine.MoveCount;
    // The search relies on the move driver's root shortcuts: the side to move cannot win at
    // once, and when the opponent can, only the block is searched.
    int blocks = 0;
    for (int column = 1; column <= 7; ++column) {
      ASSERT_FALSE(MainEngine.FreeCells[column] != 0 &&
                   MainEngine.CompletesFour(column, MainEngine.FreeCells[column], MainEngine.ColourToMove()))
          << moves;
      if (MainEngine.FreeCells[column] != 0 &&
          MainEngine.CompletesFour(column, MainEngine.FreeCells[column], -MainEngine.ColourToMove()))
        ++blocks;
    }
    ASSERT_LE(blocks, 1) << moves;
    for (const auto& window : windows) {
      for (int column = 1; column <= 7; ++column) {
        if (MainEngine.FreeCells[column] == 0) continue;
        if (blocks == 1 && !MainEngine.CompletesFour(column, MainEngine.FreeCells[column], -MainEngine.ColourToMove()))
          continue;
        auto after = reference::Board::FromMoves(std::string(moves) + static_cast<char>('0' + column));
        const int truth = after ? -reference::Outcome(*after) : 1;
        const PositionSnapshot before = PositionSnapshot::Take();
        const int value = SearchRootMove(column, depth, window[0], window[1]);
        ASSERT_TRUE(PositionSnapshot::Take() == before) << moves << " column " << column;
        ASSERT_EQ(MainEngine.SearchPly, 1u);
        ASSERT_EQ(MainEngine.DepthLimit, depth);
        ASSERT_EQ(MainEngine.EndgameExtensions, 0);
        ExpectConsistent(value, window[0], window[1], truth,
                         std::string(moves) + " column " + std::to_string(column) + " window " +
                             std::to_string(window[0]) + "," + std::to_string(window[1]));
      }
    }
  }
}

// The analysis commands search the root itself as a node at ply 1, which re-sorts its moves
// by value after each one: every move must still be searched once.
TEST_F(SearchTest, ARootSearchedAtPlyOneAgreesWithTheReference) {
  for (const char* moves : kPositions) {
    SetPosition(moves);
    bool block = false;
    for (int column = 1; column <= 7; ++column)
      block |= MainEngine.FreeCells[column] != 0 &&
               MainEngine.CompletesFour(column, MainEngine.FreeCells[column], -MainEngine.ColourToMove());
    if (block) continue;  // the driver's shortcut, not the node, answers those
    MainEngine.ClearTranspositionTable();
    MainEngine.ResetSearchTables();
    MainEngine.SearchPly = 0;
    MainEngine.DepthLimit = 42 - MainEngine.MoveCount;
    MainEngine.EtcPlyLimit = static_cast<int32_t>(MainEngine.DepthLimit) - 6;
    MainEngine.IterationDepth = MainEngine.DepthLimit;
    const int last = moves[std::strlen(moves) - 1] - '0';
    const int value = MainEngine.NodeSearch(MainEngine.ColourToMove(), -1000, 1000, last, true);
    EXPECT_EQ(Sign(value), reference::Outcome(*reference::Board::FromMoves(moves))) << moves;
  }
}

// ---- Single nodes ---------------------------------------------------------------------------

// Searches the shared position as a node at ply `ply` (SearchPly is one less on the call).
int SearchNode(int lastColumn, uint32_t ply, uint32_t depth, int alpha = -1000, int beta = 1000) {
  MainEngine.ResetSearchTables();
  MainEngine.SearchPly = ply - 1;
  MainEngine.DepthLimit = depth;
  MainEngine.EtcPlyLimit = static_cast<int32_t>(depth) - 6;
  MainEngine.IterationDepth = depth;
  return MainEngine.NodeSearch(MainEngine.ColourToMove(), alpha, beta, lastColumn, true);
}

struct NodeCase {
  const char* situation;
  const char* moves;  // the last move is the one that led to the node
  uint32_t ply, depth;
  int value;
  uint64_t nodes;  // NodeCount afterwards
};

TEST_F(SearchTest, NodesEndEarlyOnWinsLossesAndAFullBoard) {
  const NodeCase cases[] = {
      // Yellow holds columns 2, 3 and 4 of the second row; red's last disc went into the
      // bottom of column 5, right under the cell that completes yellow's row.
      {"four on top of the opponent's last disc, at ply 1", "32244735", 1, 9, 999, 1},
      {"the same one ply deeper", "32244735", 2, 9, 998, 1},
      // Red made yellow's bottom row 4 5 6 open at both ends: two cells to block.
      {"two cells to block: lost after the pre-scan", "41516", 3, 9, 3 - 999, 7},
      {"past the end of the board", "4453", 40, 60, 0, 0},
  };
  for (const NodeCase& c : cases) {
    SCOPED_TRACE(c.situation);
    SetPosition(c.moves);
    MainEngine.NodeCount = 0;
    const int last = c.moves[std::strlen(c.moves) - 1] - '0';
    EXPECT_EQ(SearchNode(last, c.ply, c.depth), c.value);
    EXPECT_EQ(MainEngine.NodeCount, c.nodes);
    EXPECT_EQ(MainEngine.SearchPly, c.ply - 1);
  }
}

TEST_F(SearchTest, StopSearchReturnsZeroAndStoresNothing) {
  SetPosition("274552224131661");
  MainEngine.StopSearch = 1;
  const uint64_t filled = MainEngine.TableFillCount;
  EXPECT_EQ(SearchNode(1, 2, 12), 0);
  EXPECT_EQ(MainEngine.ThreatSearch(MainEngine.ColourToMove(), 1, true, -1000, 1000), 0);
  EXPECT_EQ(MainEngine.NodeCount, 0u);
  EXPECT_EQ(MainEngine.TableFillCount, filled);
}

TEST_F(SearchTest, SortPlyIsStableLargestFirst) {
  MainEngine.ResetSearchTables();
  const int32_t scores[7] = {5, 9, 5, -1020, 9, 0, 5};
  for (int k = 0; k < 7; ++k) MainEngine.OrderScore[1][k] = scores[k], MainEngine.MoveOrder[1][k] = k;
  MainEngine.SortPly(1);
  const int32_t order[7] = {1, 4, 0, 2, 6, 5, 3};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(MainEngine.MoveOrder[1][k], order[k]) << k;
}

// A root at ply 1 whose moves come back below the scores they carried in (as in the next
// iteration of a deepening search): each one sinks behind the walk after the re-sort. Every
// legal column must still be searched exactly once, and the order stays a permutation.
TEST_F(SearchTest, ARootReSortNeverSkipsAColumn) {
  struct Case {
    const char* situation;
    int32_t scores[7];  // carried in, for the default order 4 3 5 6 2 1 7
  } cases[] = {
      {"every move sinks to the end", {5000, 5000, 5000, 5000, 5000, 5000, 5000}},
      {"falling scores", {6000, 5000, 4000, 3000, 2000, 1500, 1100}},
      {"the first half sinks, the rest rises", {5000, 5000, 5000, -5000, -5000, -5000, -5000}},
  };
  // Every child is a horizon node: a quiet position, evaluated, no node of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    SetPosition("12");  // not its own mirror image; no threat can arise in two plies
    MainEngine.ClearTranspositionTable();
    MainEngine.ResetSearchTables();
    for (int k = 0; k < 7; ++k) MainEngine.OrderScore[1][k] = c.scores[k];
    MainEngine.SearchPly = 0;
    MainEngine.DepthLimit = 1;
    MainEngine.IterationDepth = 11;  // no extension: the children stay horizon nodes
    MainEngine.EtcPlyLimit = -5;
    MainEngine.NodeCount = 0;
    const int value = MainEngine.NodeSearch(MainEngine.ColourToMove(), -1000, 1000, 3, false);
    EXPECT_EQ(MainEngine.NodeCount, 7u) << "moves searched";
    std::set<int> columns;
    for (int k = 0; k < 7; ++k) {
      columns.insert(MainEngine.MoveOrder[1][k]);
      EXPECT_LT(std::abs(MainEngine.OrderScore[1][k]), 1000) << "position " << k << " kept a score it carried in";
    }
    EXPECT_EQ(columns.size(), 7u);
    EXPECT_EQ(value, MainEngine.OrderScore[1][0]) << "the best move sorts first";
  }
}

// A database of one record answers for a position of 10 discs: decided results come back as
// 850 with a random offset of at most 50, draws as 0.
TEST_F(SearchTest, DatabaseAnswersCarryARandomOffset) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("korbalt-search-db-" + std::to_string(::getpid()));
  fs::create_directories(folder / "books");
  const std::string moves = "1234567123";  // 10 discs, yellow to move, nothing threatened
  struct Case {
    uint64_t result;  // low bits of the record: 64 won, 3 lost, 44 drawn
    int low, high;
  } cases[] = {{64, 800, 900}, {3, -900, -800}, {44, 0, 0}};
  MainEngine.UseBook = true;
  for (const Case& c : cases) {
    SetPosition(moves);
    const std::string record = EncodeDatabaseRecord(MainEngine.ComputePositionCode() + c.result);
    std::ofstream(folder / "books" / "book.10", std::ios::binary | std::ios::trunc) << record;
    cDB database(1, folder.string() + "/", FixtureCheck(1, record));
    ASSERT_TRUE(database.IsAvailable());
    PositionDatabase[1] = &database;
    std::set<int> values;
    for (int i = 0; i < 40; ++i) {
      MainEngine.ClearTranspositionTable();
      const int value = SearchNode(3, 1, 12);
      EXPECT_GE(value, c.low);
      EXPECT_LE(value, c.high);
      values.insert(value);
    }
    EXPECT_EQ(values.size() > 1, c.low != c.high) << "the offset varies";
    PositionDatabase[1] = nullptr;
  }
  MainEngine.UseBook = false;
  fs::remove_all(folder);
}

TEST_F(SearchTest, ASymmetricNodeSearchesColumnsOneToFourOnly) {
  SetPosition("");
  MainEngine.ResetSearchTables();
  MainEngine.SearchPly = 0;
  MainEngine.DepthLimit = MainEngine.IterationDepth = 4;
  MainEngine.EtcPlyLimit = -2;
  MainEngine.NodeSearch(Yellow, -1000, 1000, 4, true);
  for (int k = 0; k < 7; ++k) {  // ply 1 keeps the value of every move it searched
    const int column = MainEngine.MoveOrder[1][k] + 1;
    EXPECT_EQ(MainEngine.OrderScore[1][k] == -1000, column > 4) << column;
  }
}

// Near the end of the game a quiet horizon node on the principal variation is searched
// again one ply deeper, once per path.
TEST_F(SearchTest, NearTheEndAHorizonNodeIsSearchedOnePlyDeeper) {
  SetPosition("3517415417525135241443324316562662737");  // 37 discs
  uint64_t nodes[2];
  for (int already : {1, 0}) {  // a re-search already on the path allows no second one
    MainEngine.ClearTranspositionTable();
    MainEngine.NodeCount = 0;
    MainEngine.EndgameExtensions = already;
    SearchRootMove(2, 1, -1000, 1000);
    EXPECT_EQ(MainEngine.EndgameExtensions, already);
    nodes[already] = MainEngine.NodeCount;
  }
  MainEngine.EndgameExtensions = 0;
  EXPECT_GT(nodes[0], nodes[1]);
}

}  // namespace
