// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of the master at 0.2 s a move against the exact solver playing the other side
// perfectly, from 20 middle games of 10 to 13 discs with the master to move: 10 won and 10
// drawn for it, the first of each kind in the public set Test_L1_R3 (more than 28 plies to
// the end under perfect play, so that the game is long). Argument 0: the heuristic search
// alone (the master as it was); 1: with the proof of the root first. `won` counts won starts
// that were won, `held` drawn starts that were not lost; `lost_value` every start whose value
// was given away. Uses the shipped position databases (data/books); learns nothing.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"
#include "engine/services/paths.h"
#include "engine/services/proven_move.h"
#include "engine/services/reports.h"
#include "engine/services/strength_level.h"
#include "tests/support/engine_position.h"

namespace {

struct Start {
  std::string moves;
  int score;
};

std::vector<Start> Starts() {
  std::ifstream in(std::string(KORBALT_SHARED_DIR) + "/testsets/Test_L1_R3");
  std::vector<Start> starts;
  int won = 0, drawn = 0;
  std::string moves;
  int score;
  while (in >> moves >> score) {
    if (moves.size() < 10 || moves.size() > 13 || score < 0) continue;
    int& taken = score > 0 ? won : drawn;
    if (taken == 10) continue;
    ++taken;
    starts.push_back({moves, score});
  }
  return starts;
}

constexpr int CentreOrder[7] = {4, 3, 5, 6, 2, 1, 7};

// The perfect opponent: the column that keeps its exact value (the longest defence when it
// is lost and the distance comes within a minute, else the first column that does not lose
// at once).
int PerfectReply(const std::string& moves) {
  SetPosition(moves);
  const ProvenMove proven = FindProvenMove(CentreOrder, std::chrono::seconds(60));
  if (proven.column != 0) return proven.column;
  solver::Bitboard board;
  solver::ParseMoves(moves, board);
  const uint64_t safe = board.SafeMoves();
  for (int column : CentreOrder)
    if (board.CanPlay(column - 1) && (safe == 0 || (safe & solver::ColumnBits(column - 1)))) return column;
  return 0;
}

int MasterMove(const std::string& moves) {
  SetPosition(moves);
  ClearStopSearch();
  return ComputeMove().column;
}

// +1 the master won, 0 a draw, -1 it lost.
int PlayGame(const std::string& start) {
  std::string moves = start;
  const bool masterIsYellow = start.size() % 2 == 0;
  for (;;) {
    solver::Bitboard board;
    solver::ParseMoves(moves, board);
    if (solver::HasFour(board.Opponent())) {
      const bool yellowWon = board.plies % 2 == 1;
      return yellowWon == masterIsYellow ? 1 : -1;
    }
    if (board.plies == solver::Cells) return 0;
    const bool masterToMove = (board.plies % 2 == 0) == masterIsYellow;
    const int column = masterToMove ? MasterMove(moves) : PerfectReply(moves);
    if (column == 0) return masterToMove ? -1 : 1;
    moves += static_cast<char>('0' + column);
  }
}

void BM_MasterAgainstPerfectPlay(benchmark::State& state) {
  std::unique_ptr<cDB> databases[3];
  for (int i = 0; i < 3; ++i) {
    databases[i] = std::make_unique<cDB>(i, std::string(KORBALT_SOURCE_DIR) + "/data/");
    if (!databases[i]->IsAvailable()) return state.SkipWithError("data/books/book.8, .10 or .12 is missing");
    PositionDatabase[i] = databases[i].get();
  }
  const std::vector<Start> starts = Starts();
  if (starts.size() != 20) return state.SkipWithError("Test_L1_R3 not found");
  MainEngine.ResizeTranspositionTable(22);
  ProgramFolder = "/nonexistent-korbalt-bench/";
  SetReportSink(nullptr);
  Options.OpponentMode = OpponentKind::PlayerEngine;
  Options.PlayingStrength = StrengthLevel::Master;
  Options.LearnPositions = false;
  MainEngine.UseBook = true;
  Options.UsePerfectBook = false;
  Options.UseUserBook = false;
  Options.InfiniteTime = false;
  Options.TimePerMove = 20;
  Options.ProvenPlay = state.range(0) == 1;
  int won = 0, held = 0, lost = 0;
  for (auto _ : state) {
    won = held = lost = 0;
    for (const Start& start : starts) {
      exact::ForgetResults();
      MainEngine.ClearTranspositionTable();
      const int result = PlayGame(start.moves);
      if (start.score > 0 && result > 0) ++won;
      if (start.score == 0 && result >= 0) ++held;
      if (result < (start.score > 0 ? 1 : 0)) ++lost;
    }
  }
  state.counters["won"] = won;
  state.counters["held"] = held;
  state.counters["lost_value"] = lost;
  state.SetLabel(Options.ProvenPlay ? "proof first" : "search alone");
  Options.ProvenPlay = true;
  for (auto& database : PositionDatabase) database = nullptr;
}
BENCHMARK(BM_MasterAgainstPerfectPlay)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
