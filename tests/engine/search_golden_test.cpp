// The search's figures on a fixed suite, recorded from a version known to play correctly:
// every root move's value and node count at fixed depths. Work on the hot path (line tests,
// evaluation, keys, table probes and stores) must leave every figure exactly as it is; a
// single node more or less means the tree changed. No books or databases take part.
//
// To record the table again after an intended change of the search, run the test with
// KORBALT_GOLDEN_RECORD=1 and paste what it prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine_flags.h"
#include "engine_position.h"
#include "position.h"
#include "search.h"
#include "search_state.h"
#include "transposition_table.h"

namespace {

// How the suite position is searched.
enum Mode {
  // As one iteration of the move driver: each root move with the open window, root at ply 1.
  Driver,
  // As the win search: the root itself at ply 1 in proof mode with the window (0, 1000),
  // deepened 3, 5, ... on one table. `column` is the best root move after each depth.
  WinProof,
  // As the evaluation of all moves: each root move in proof and exact-database mode with the
  // window (-1, 1).
  ColumnProof,
};

struct GoldenRow {
  const char* moves;
  Mode mode;
  uint32_t depth;
  int column;
  int value;
  uint64_t nodes;  // of this root move (WinProof: of this depth)

  bool operator==(const GoldenRow& o) const {
    return std::string(moves) == o.moves && mode == o.mode && depth == o.depth && column == o.column &&
           value == o.value && nodes == o.nodes;
  }
};

void PrintTo(const GoldenRow& r, std::ostream* os) {
  *os << r.moves << " mode " << r.mode << " depth " << r.depth << " column " << r.column << " value " << r.value
      << " nodes " << r.nodes;
}

struct SuiteCase {
  const char* moves;
  uint32_t driverDepth;
  uint32_t proofDepth;
};

// Opening, middle game and endgame: the positions of the node-rate benchmark.
const SuiteCase kSuite[] = {
    {"4453", 12, 9},
    {"43", 12, 9},
    {"274552224131661", 14, 11},
    {"2531276566711153", 14, 11},
    {"74134432512552271441451366", 16, 13},
    {"754476426343523643351366145", 15, 13},
};

void SetSearchDepth(uint32_t depth) {
  DepthLimit = depth;
  EtcPlyLimit = static_cast<int32_t>(depth) - 6;
  IterationDepth = depth;
}

void SearchEachRootMove(const SuiteCase& c, Mode mode, uint32_t depth, std::vector<GoldenRow>& rows) {
  ResetSearchTables();
  SetSearchDepth(depth);
  const int side = ColourToMove();
  for (int column = 1; column <= 7; ++column) {
    if (FreeCells[column] == 0) continue;
    SearchPly = 1;
    NodeCount = 0;
    const int slot = DropDisc(column, side);
    const int value = mode == Driver ? -NodeSearch(-side, -1000, 1000, column, true)
                                     : -NodeSearch(-side, -1, 1, column, false);
    TakeBackDisc(column, slot, side);
    rows.push_back({c.moves, mode, depth, column, value, NodeCount});
  }
}

void DeepenWinProof(const SuiteCase& c, std::vector<GoldenRow>& rows) {
  ResetSearchTables();
  for (uint32_t depth = 3; depth <= c.proofDepth; depth += 2) {
    SetSearchDepth(depth);
    SearchPly = 0;
    NodeCount = 0;
    const int value = NodeSearch(ColourToMove(), 0, WinValue, 4, false);
    rows.push_back({c.moves, WinProof, depth, MoveOrder[1][0] + 1, value, NodeCount});
  }
}

std::vector<GoldenRow> RunSuite() {
  std::vector<GoldenRow> rows;
  UseBook = false;
  StopSearch = 0;
  EndgameExtensions = 0;
  for (const SuiteCase& c : kSuite) {
    SetPosition(c.moves);
    const PositionSnapshot before = PositionSnapshot::Take();

    ProofMode = false;
    ExactDatabaseMode = false;
    ClearTranspositionTable(false);
    SearchEachRootMove(c, Driver, c.driverDepth, rows);

    ProofMode = true;
    ClearTranspositionTable(false);
    DeepenWinProof(c, rows);

    ExactDatabaseMode = true;
    ClearTranspositionTable(false);
    SearchEachRootMove(c, ColumnProof, c.proofDepth, rows);

    ProofMode = false;
    ExactDatabaseMode = false;
    EXPECT_TRUE(PositionSnapshot::Take() == before) << c.moves;
  }
  return rows;
}

// clang-format off
const GoldenRow kGolden[] = {
    {"4453", Driver, 12, 1, -300, 41314},
    {"4453", Driver, 12, 2, -300, 65328},
    {"4453", Driver, 12, 3, 0, 46220},
    {"4453", Driver, 12, 4, 0, 30607},
    {"4453", Driver, 12, 5, -300, 27232},
    {"4453", Driver, 12, 6, 0, 19347},
    {"4453", Driver, 12, 7, -300, 17522},
    {"4453", WinProof, 3, 4, 0, 63},
    {"4453", WinProof, 5, 4, 0, 282},
    {"4453", WinProof, 7, 4, 0, 914},
    {"4453", WinProof, 9, 4, 0, 3247},
    {"4453", ColumnProof, 9, 1, 0, 2305},
    {"4453", ColumnProof, 9, 2, 0, 3456},
    {"4453", ColumnProof, 9, 3, 0, 1688},
    {"4453", ColumnProof, 9, 4, 0, 1735},
    {"4453", ColumnProof, 9, 5, 0, 1939},
    {"4453", ColumnProof, 9, 6, 0, 783},
    {"4453", ColumnProof, 9, 7, 0, 674},
    {"43", Driver, 12, 1, 0, 53788},
    {"43", Driver, 12, 2, 0, 38158},
    {"43", Driver, 12, 3, 0, 29081},
    {"43", Driver, 12, 4, 0, 7723},
    {"43", Driver, 12, 5, 0, 49790},
    {"43", Driver, 12, 6, 0, 30621},
    {"43", Driver, 12, 7, 0, 35060},
    {"43", WinProof, 3, 4, 0, 63},
    {"43", WinProof, 5, 4, 0, 335},
    {"43", WinProof, 7, 4, 0, 1118},
    {"43", WinProof, 9, 4, 0, 3391},
    {"43", ColumnProof, 9, 1, 0, 1820},
    {"43", ColumnProof, 9, 2, 0, 1674},
    {"43", ColumnProof, 9, 3, 0, 1447},
    {"43", ColumnProof, 9, 4, 0, 1329},
    {"43", ColumnProof, 9, 5, 0, 1358},
    {"43", ColumnProof, 9, 6, 0, 1232},
    {"43", ColumnProof, 9, 7, 0, 1111},
    {"274552224131661", Driver, 14, 1, -990, 9313},
    {"274552224131661", Driver, 14, 2, -994, 6969},
    {"274552224131661", Driver, 14, 3, -996, 5710},
    {"274552224131661", Driver, 14, 4, -1, 104381},
    {"274552224131661", Driver, 14, 5, -994, 101},
    {"274552224131661", Driver, 14, 6, -994, 3854},
    {"274552224131661", Driver, 14, 7, -994, 7056},
    {"274552224131661", WinProof, 3, 4, 0, 31},
    {"274552224131661", WinProof, 5, 4, 0, 116},
    {"274552224131661", WinProof, 7, 4, 0, 400},
    {"274552224131661", WinProof, 9, 4, 0, 1141},
    {"274552224131661", WinProof, 11, 4, 0, 2881},
    {"274552224131661", ColumnProof, 11, 1, -988, 769},
    {"274552224131661", ColumnProof, 11, 2, -988, 262},
    {"274552224131661", ColumnProof, 11, 3, -996, 4},
    {"274552224131661", ColumnProof, 11, 4, 0, 3981},
    {"274552224131661", ColumnProof, 11, 5, -994, 10},
    {"274552224131661", ColumnProof, 11, 6, -990, 324},
    {"274552224131661", ColumnProof, 11, 7, -990, 107},
    {"2531276566711153", Driver, 14, 1, -300, 135030},
    {"2531276566711153", Driver, 14, 2, 300, 31059},
    {"2531276566711153", Driver, 14, 3, -3, 172396},
    {"2531276566711153", Driver, 14, 4, -299, 80734},
    {"2531276566711153", Driver, 14, 5, -2, 72305},
    {"2531276566711153", Driver, 14, 6, -1, 47918},
    {"2531276566711153", Driver, 14, 7, -996, 6177},
    {"2531276566711153", WinProof, 3, 4, 0, 47},
    {"2531276566711153", WinProof, 5, 4, 0, 178},
    {"2531276566711153", WinProof, 7, 4, 0, 878},
    {"2531276566711153", WinProof, 9, 4, 0, 5391},
    {"2531276566711153", WinProof, 11, 4, 0, 10677},
    {"2531276566711153", ColumnProof, 11, 1, 0, 4108},
    {"2531276566711153", ColumnProof, 11, 2, 0, 2883},
    {"2531276566711153", ColumnProof, 11, 3, 0, 7989},
    {"2531276566711153", ColumnProof, 11, 4, 0, 5689},
    {"2531276566711153", ColumnProof, 11, 5, 0, 2440},
    {"2531276566711153", ColumnProof, 11, 6, 0, 3147},
    {"2531276566711153", ColumnProof, 11, 7, -996, 8},
    {"74134432512552271441451366", Driver, 16, 1, -986, 4406},
    {"74134432512552271441451366", Driver, 16, 2, 987, 9088},
    {"74134432512552271441451366", Driver, 16, 3, -986, 3637},
    {"74134432512552271441451366", Driver, 16, 5, -986, 2160},
    {"74134432512552271441451366", Driver, 16, 6, -986, 1987},
    {"74134432512552271441451366", Driver, 16, 7, -996, 1467},
    {"74134432512552271441451366", WinProof, 3, 3, 0, 50},
    {"74134432512552271441451366", WinProof, 5, 3, 0, 218},
    {"74134432512552271441451366", WinProof, 7, 3, 0, 548},
    {"74134432512552271441451366", WinProof, 9, 3, 0, 1250},
    {"74134432512552271441451366", WinProof, 11, 3, 0, 1991},
    {"74134432512552271441451366", WinProof, 13, 2, 987, 7543},
    {"74134432512552271441451366", ColumnProof, 13, 1, 0, 1749},
    {"74134432512552271441451366", ColumnProof, 13, 2, 987, 7138},
    {"74134432512552271441451366", ColumnProof, 13, 3, 0, 1400},
    {"74134432512552271441451366", ColumnProof, 13, 5, 0, 389},
    {"74134432512552271441451366", ColumnProof, 13, 6, 0, 1315},
    {"74134432512552271441451366", ColumnProof, 13, 7, -994, 765},
    {"754476426343523643351366145", Driver, 15, 1, 0, 558},
    {"754476426343523643351366145", Driver, 15, 2, 0, 640},
    {"754476426343523643351366145", Driver, 15, 5, -996, 389},
    {"754476426343523643351366145", Driver, 15, 6, -996, 658},
    {"754476426343523643351366145", Driver, 15, 7, -998, 1},
    {"754476426343523643351366145", WinProof, 3, 5, 0, 23},
    {"754476426343523643351366145", WinProof, 5, 5, 0, 56},
    {"754476426343523643351366145", WinProof, 7, 5, 0, 100},
    {"754476426343523643351366145", WinProof, 9, 5, 0, 143},
    {"754476426343523643351366145", WinProof, 11, 5, 0, 177},
    {"754476426343523643351366145", WinProof, 13, 5, 0, 201},
    {"754476426343523643351366145", ColumnProof, 13, 1, 0, 450},
    {"754476426343523643351366145", ColumnProof, 13, 2, 0, 471},
    {"754476426343523643351366145", ColumnProof, 13, 5, -996, 211},
    {"754476426343523643351366145", ColumnProof, 13, 6, -996, 4},
    {"754476426343523643351366145", ColumnProof, 13, 7, -998, 1},
};
// clang-format on

TEST(SearchGolden, EveryRootMoveKeepsItsValueAndNodeCount) {
  // The table size decides which entries collide, so it is part of the record.
  ASSERT_EQ(ResizeTranspositionTable(20), 20);
  const std::vector<GoldenRow> rows = RunSuite();
  if (std::getenv("KORBALT_GOLDEN_RECORD")) {
    static const char* const modes[] = {"Driver", "WinProof", "ColumnProof"};
    for (const GoldenRow& r : rows)
      std::printf("    {\"%s\", %s, %u, %d, %d, %llu},\n", r.moves, modes[r.mode], r.depth, r.column, r.value,
                  static_cast<unsigned long long>(r.nodes));
  }
  ASSERT_EQ(rows.size(), std::size(kGolden));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], kGolden[i]) << "row " << i;
}

}  // namespace
