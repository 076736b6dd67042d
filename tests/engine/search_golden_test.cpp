// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/core/search_state.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_flags.h"
#include "engine/services/main_engine.h"
#include "tests/support/engine_position.h"

namespace {

// How the suite position is searched.
enum Mode {
  // As one iteration of the move driver: each root move with the open window, root at ply 1.
  Driver,
};

struct GoldenRow {
  const char* moves;
  Mode mode;
  uint32_t depth;
  int column;
  int value;
  uint64_t nodes;  // of this root move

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
};

// Opening, middle game and endgame: the positions of the node-rate benchmark.
const SuiteCase kSuite[] = {
    {"4453", 12},
    {"43", 12},
    {"274552224131661", 14},
    {"2531276566711153", 14},
    {"74134432512552271441451366", 16},
    {"754476426343523643351366145", 15},
};

void SetSearchDepth(uint32_t depth) {
  MainEngine.DepthLimit = depth;
  MainEngine.EtcPlyLimit = static_cast<int32_t>(depth) - 6;
  MainEngine.IterationDepth = depth;
}

void SearchEachRootMove(const SuiteCase& c, uint32_t depth, std::vector<GoldenRow>& rows) {
  MainEngine.ResetSearchTables();
  SetSearchDepth(depth);
  const int side = MainEngine.ColourToMove();
  for (int column = 1; column <= 7; ++column) {
    if (MainEngine.FreeCells[column] == 0) continue;
    MainEngine.SearchPly = 1;
    MainEngine.NodeCount = 0;
    const int slot = MainEngine.DropDisc(column, side);
    const int value = -MainEngine.NodeSearch(-side, -1000, 1000, column, true);
    MainEngine.TakeBackDisc(column, slot, side);
    rows.push_back({c.moves, Driver, depth, column, value, MainEngine.NodeCount});
  }
}

std::vector<GoldenRow> RunSuite() {
  std::vector<GoldenRow> rows;
  MainEngine.UseBook = false;
  MainEngine.StopSearch = 0;
  MainEngine.EndgameExtensions = 0;
  for (const SuiteCase& c : kSuite) {
    SetPosition(c.moves);
    const PositionSnapshot before = PositionSnapshot::Take();

    MainEngine.ClearTranspositionTable();
    SearchEachRootMove(c, c.driverDepth, rows);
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
    {"43", Driver, 12, 1, 0, 53788},
    {"43", Driver, 12, 2, 0, 38158},
    {"43", Driver, 12, 3, 0, 29081},
    {"43", Driver, 12, 4, 0, 7723},
    {"43", Driver, 12, 5, 0, 49790},
    {"43", Driver, 12, 6, 0, 30621},
    {"43", Driver, 12, 7, 0, 35060},
    {"274552224131661", Driver, 14, 1, -990, 9313},
    {"274552224131661", Driver, 14, 2, -994, 6969},
    {"274552224131661", Driver, 14, 3, -996, 5710},
    {"274552224131661", Driver, 14, 4, -1, 104381},
    {"274552224131661", Driver, 14, 5, -994, 101},
    {"274552224131661", Driver, 14, 6, -994, 3854},
    {"274552224131661", Driver, 14, 7, -994, 7056},
    {"2531276566711153", Driver, 14, 1, -300, 135030},
    {"2531276566711153", Driver, 14, 2, 300, 31059},
    {"2531276566711153", Driver, 14, 3, -3, 172396},
    {"2531276566711153", Driver, 14, 4, -299, 80734},
    {"2531276566711153", Driver, 14, 5, -2, 72305},
    {"2531276566711153", Driver, 14, 6, -1, 47918},
    {"2531276566711153", Driver, 14, 7, -996, 6177},
    {"74134432512552271441451366", Driver, 16, 1, -986, 4406},
    {"74134432512552271441451366", Driver, 16, 2, 987, 9088},
    {"74134432512552271441451366", Driver, 16, 3, -986, 3637},
    {"74134432512552271441451366", Driver, 16, 5, -986, 2160},
    {"74134432512552271441451366", Driver, 16, 6, -986, 1987},
    {"74134432512552271441451366", Driver, 16, 7, -996, 1467},
    {"754476426343523643351366145", Driver, 15, 1, 0, 558},
    {"754476426343523643351366145", Driver, 15, 2, 0, 640},
    {"754476426343523643351366145", Driver, 15, 5, -996, 389},
    {"754476426343523643351366145", Driver, 15, 6, -996, 658},
    {"754476426343523643351366145", Driver, 15, 7, -998, 1},
};
// clang-format on

TEST(SearchGolden, EveryRootMoveKeepsItsValueAndNodeCount) {
  // The table size decides which entries collide, so it is part of the record.
  ASSERT_EQ(MainEngine.ResizeTranspositionTable(20), 20);
  const std::vector<GoldenRow> rows = RunSuite();
  if (std::getenv("KORBALT_GOLDEN_RECORD")) {
    static const char* const modes[] = {"Driver"};
    for (const GoldenRow& r : rows)
      std::printf("    {\"%s\", %s, %u, %d, %d, %llu},\n", r.moves, modes[r.mode], r.depth, r.column, r.value,
                  static_cast<unsigned long long>(r.nodes));
  }
  ASSERT_EQ(rows.size(), std::size(kGolden));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], kGolden[i]) << "row " << i;
}

}  // namespace
