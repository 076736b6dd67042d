// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the search on a fixed suite of positions: nodes per second of NodeSearch, the
// time of fixed-depth searches, whole move computations under a time limit, and the public
// endgame set solved through ComputeMove (which also counts disagreements with its scores).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/core/search_state.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"
#include "engine/services/paths.h"
#include "engine/services/reports.h"
#include "tests/support/engine_position.h"

namespace {

struct SuitePosition {
  const char* phase;
  const char* moves;
  uint32_t depth;  // of the fixed-depth search
};

// Opening, middle game and endgame; every one with seven playable columns or close to it.
const SuitePosition kSuite[] = {
    {"opening", "4453", 12},
    {"opening", "43", 12},
    {"middle", "274552224131661", 14},
    {"middle", "2531276566711153", 14},
    {"endgame", "74134432512552271441451366", 16},
    {"endgame", "754476426343523643351366145", 15},
};

void PrepareEngine() {
  static const bool ready = [] {
    MainEngine.ResizeTranspositionTable(22);
    ProgramFolder = "/nonexistent-korbalt-bench/";  // no books, nothing learned
    MainEngine.UseBook = false;
    Options.UsePerfectBook = false;
    Options.UseUserBook = false;
    return true;
  }();
  (void)ready;
}

// Every root move searched to `depth` with the open window, as one iteration of the driver.
void SearchRoot(uint32_t depth) {
  MainEngine.ResetSearchTables();
  const int side = MainEngine.ColourToMove();
  for (int column = 1; column <= 7; ++column) {
    const int slot = MainEngine.FreeCells[column];
    if (slot == 0) continue;
    MainEngine.SearchPly = 1;
    MainEngine.DepthLimit = depth;
    MainEngine.EtcPlyLimit = static_cast<int32_t>(depth) - 6;
    MainEngine.IterationDepth = depth;
    MainEngine.Cell(column, slot) = side;
    MainEngine.FreeCells[column] = slot - 1;
    MainEngine.UpdateHashKeys(column, slot, side);
    benchmark::DoNotOptimize(-MainEngine.NodeSearch(-side, -1000, 1000, column, true));
    MainEngine.UpdateHashKeys(column, slot, side);
    MainEngine.Cell(column, slot) = Empty;
    MainEngine.FreeCells[column] = slot;
  }
}

void BM_FixedDepthSearch(benchmark::State& state) {
  PrepareEngine();
  const SuitePosition& p = kSuite[state.range(0)];
  uint64_t nodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SetPosition(p.moves);
    MainEngine.ClearTranspositionTable();
    MainEngine.NodeCount = 0;
    state.ResumeTiming();
    SearchRoot(p.depth);
    nodes += MainEngine.NodeCount;
  }
  state.SetLabel(std::string(p.phase) + " " + p.moves + " depth " + std::to_string(p.depth));
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FixedDepthSearch)->DenseRange(0, std::size(kSuite) - 1)->Unit(benchmark::kMillisecond);

// Nodes per second of NodeSearch over the whole suite at its fixed depths.
void BM_NodeSearchRate(benchmark::State& state) {
  PrepareEngine();
  uint64_t nodes = 0;
  for (auto _ : state) {
    for (const SuitePosition& p : kSuite) {
      SetPosition(p.moves);
      MainEngine.ClearTranspositionTable();
      MainEngine.NodeCount = 0;
      SearchRoot(p.depth);
      nodes += MainEngine.NodeCount;
    }
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NodeSearchRate)->Unit(benchmark::kMillisecond)->Iterations(3);

// A whole move computation with one second per move, as `korbalt-cli move --time 1` runs it.
void BM_MoveInOneSecond(benchmark::State& state) {
  PrepareEngine();
  const SuitePosition& p = kSuite[state.range(0)];
  SetReportSink(nullptr);
  for (auto _ : state) {
    SetPosition(p.moves);
    MainEngine.ClearTranspositionTable();
    Options.InfiniteTime = false;
    Options.TimePerMove = 100;
    MainEngine.StopSearch = 0;
    state.counters["depth"] = ComputeMove(Options).depth;
  }
  state.SetLabel(std::string(p.phase) + " " + p.moves);
}
BENCHMARK(BM_MoveInOneSecond)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

// The public endgame set through ComputeMove without a time limit: time per position, and
// the number of decided values whose sign contradicts the set's score (must be 0).
void BM_PublicEndgameSet(benchmark::State& state) {
  PrepareEngine();
  std::ifstream file(std::string(KORBALT_SHARED_DIR) + "/testsets/Test_L3_R1");
  std::vector<std::pair<std::string, int>> positions;
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    std::string moves;
    int score;
    if (fields >> moves >> score) positions.emplace_back(moves, score);
  }
  if (positions.empty()) {
    state.SkipWithError("Test_L3_R1 not found");
    return;
  }
  SetReportSink(nullptr);
  int wrong = 0;
  uint64_t nodes = 0;
  for (auto _ : state) {
    MainEngine.ClearTranspositionTable();  // once: the positions share the table as a session would
    for (const auto& [moves, score] : positions) {
      SetPosition(moves);
      Options.InfiniteTime = true;
      MainEngine.StopSearch = 0;
      const ComputedMove computed = ComputeMove(Options);
      nodes += computed.nodes;
      const int v = computed.value;
      if ((v > DecidedValue && score <= 0) || (v < -DecidedValue && score >= 0)) ++wrong;
    }
  }
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["wrong"] = wrong;
  state.counters["s/position"] = benchmark::Counter(static_cast<double>(positions.size()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PublicEndgameSet)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
