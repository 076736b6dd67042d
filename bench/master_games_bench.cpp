// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games of the master at 0.2 s a move against the exact solver playing the other side
// perfectly, from 30 starts of 8 to 24 discs made by a seeded generator (below), 15 won and
// 15 drawn for the master. Argument 0: the heuristic search alone; 1: with the proof (beside
// the search on two or more cores). `won` counts won starts that were won, `held` drawn
// starts that were not lost; `lost_value` every start whose value was given away. Uses the
// shipped position databases (data/books); learns nothing. Run it on a quiet machine and
// with another process busy on each core: the proof must not depend on a free core.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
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

// 30 starts of 8 to 24 discs with the master to move, 15 won and 15 drawn for it, from random
// games of a fixed seed (not the public sets, which the engine's tests know). Starts where the
// master can win at once are left out: they test nothing.
std::vector<Start> Starts() {
  std::mt19937 random(36);
  std::vector<Start> starts;
  int won = 0, drawn = 0;
  while (won + drawn < 30) {
    const int discs = 8 + static_cast<int>(random() % 17);
    std::string moves;
    solver::Bitboard board;
    bool over = false;
    while (static_cast<int>(moves.size()) < discs && !over) {
      const int column = static_cast<int>(random() % 7);
      if (!board.CanPlay(column)) continue;
      over = board.CompletesFour(column);
      board.PlayColumn(column);
      moves += static_cast<char>('1' + column);
    }
    if (over || board.CanWinAtOnce()) continue;
    const int score = exact::AnalysisSolver().Score(board);
    int& taken = score > 0 ? won : drawn;
    if (score < 0 || taken == 15) continue;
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
  const ProvenMove proven = FindProvenMove(exact::CurrentBoard(), CentreOrder, std::chrono::seconds(60));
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
  return ComputeMove(Options).column;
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
  state.SetLabel(Options.ProvenPlay ? "with the proof" : "search alone");
  Options.ProvenPlay = true;
  for (auto& database : PositionDatabase) database = nullptr;
}
BENCHMARK(BM_MasterAgainstPerfectPlay)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
