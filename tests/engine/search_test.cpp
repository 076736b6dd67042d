#include "search.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_flags.h"
#include "engine_position.h"
#include "evaluation.h"
#include "reference_solver.h"
#include "search_state.h"
#include "transposition_table.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

class SearchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ResizeTranspositionTable(18); }

  void SetUp() override {
    ClearTranspositionTable(false);
    UseBook = false;
    ProofMode = false;
    ExactDatabaseMode = false;
    StopSearch = 0;
    EndgameExtensions = 0;
    NodeCount = 0;
    MaxPlyReached = 0;
  }
  void TearDown() override { StopSearch = 0; }

  // Searches the position after `column` as the move driver does (root at ply 1) to the
  // given depth; returns the value for the side that played `column`.
  static int SearchRootMove(int column, uint32_t depth, int alpha, int beta, bool pv = true) {
    ResetSearchTables();
    SearchPly = 1;
    DepthLimit = depth;
    EtcPlyLimit = static_cast<int32_t>(depth) - 6;
    IterationDepth = depth;
    const int side = ColourToMove();
    const int slot = FreeCells[column];
    Cell(column, slot) = side;
    FreeCells[column] = slot - 1;
    UpdateHashKeys(column, slot, side);
    const int value = -NodeSearch(-side, -beta, -alpha, column, pv);
    UpdateHashKeys(column, slot, side);
    Cell(column, slot) = Empty;
    FreeCells[column] = slot;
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
  const int windows[][2] = {{-1000, 1000}, {299, 300}, {-300, -299}, {-1, 0}, {0, 1},
                            {995, 996},   {-996, -995}, {-12, 12},   {-1000, 1000}};
  for (const char* moves : kPositions) {
    SetPosition(moves);
    ClearTranspositionTable(false);
    const uint32_t depth = 42 - MoveCount;
    // The search relies on the move driver's root shortcuts: the side to move cannot win at
    // once, and when the opponent can, only the block is searched.
    int blocks = 0;
    for (int column = 1; column <= 7; ++column) {
      ASSERT_FALSE(FreeCells[column] != 0 && CompletesFour(column, FreeCells[column], ColourToMove())) << moves;
      if (FreeCells[column] != 0 && CompletesFour(column, FreeCells[column], -ColourToMove())) ++blocks;
    }
    ASSERT_LE(blocks, 1) << moves;
    for (const auto& window : windows) {
      for (int column = 1; column <= 7; ++column) {
        if (FreeCells[column] == 0) continue;
        if (blocks == 1 && !CompletesFour(column, FreeCells[column], -ColourToMove())) continue;
        auto after = reference::Board::FromMoves(std::string(moves) + static_cast<char>('0' + column));
        const int truth = after ? -reference::Outcome(*after) : 1;
        const int value = SearchRootMove(column, depth, window[0], window[1]);
        ExpectConsistent(value, window[0], window[1], truth,
                         std::string(moves) + " column " + std::to_string(column) + " window " +
                             std::to_string(window[0]) + "," + std::to_string(window[1]));
      }
    }
  }
}

}  // namespace
