// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact score of every column, as `korbalt-cli score` gives it, on 20 random positions
// of each number of discs from 0 to 16 (a seeded generator of our own), one thread, the
// analysis table emptied before each position as in a fresh process. Reports the maximum
// and the median processor time per position. Uses the shipped databases and, when it is
// there, the exact-score opening database books/exact.8; without it the positions below 8
// discs take minutes each and are skipped.
//   build/dev/korbalt_bench --benchmark_filter=ScoreEveryColumn
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/services/database.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/exact_scores.h"
#include "engine/solver/bitboard.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Random games of `discs` discs in which nobody has four, from a seed per disc count.
std::vector<solver::Bitboard> RandomPositions(int discs, int count) {
  std::mt19937 random(1000 + discs);
  std::vector<solver::Bitboard> positions;
  while (static_cast<int>(positions.size()) < count) {
    solver::Bitboard board;
    bool over = false;
    while (board.plies < discs && !over) {
      const int column = static_cast<int>(random() % 7);
      if (!board.CanPlay(column)) continue;
      over = board.CompletesFour(column);
      board.PlayColumn(column);
    }
    if (!over) positions.push_back(board);
  }
  return positions;
}

void BM_ScoreEveryColumn(benchmark::State& state) {
  const int discs = static_cast<int>(state.range(0));
  const std::string data = std::string(KORBALT_SOURCE_DIR) + "/data/";
  std::unique_ptr<cDB> databases[3];
  for (int i = 0; i < 3; ++i) {
    databases[i] = std::make_unique<cDB>(i, data);
    PositionDatabase[i] = databases[i].get();
  }
  const ExactScoreDatabase exactScores(data);
  OpeningExactScores = &exactScores;
  if (discs < ExactScoreDatabase::Discs && !exactScores.IsAvailable()) {
    state.SkipWithError("data/books/exact.8 is not there: these positions take minutes each");
  } else {
    std::vector<double> seconds;
    for (auto _ : state) {
      seconds.clear();
      for (const solver::Bitboard& board : RandomPositions(discs, 20)) {
        exact::ForgetResults();
        const double start = ThreadSeconds();
        for (int column = 0; column < solver::Width; ++column) {
          if (!board.CanPlay(column)) continue;
          solver::Bitboard child = board;
          if (child.CompletesFour(column)) continue;
          child.PlayColumn(column);
          if (child.plies < solver::Cells) benchmark::DoNotOptimize(exact::AnalysisSolver().Score(child));
        }
        seconds.push_back(ThreadSeconds() - start);
      }
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["max_s"] = seconds.back();
    state.counters["median_s"] = seconds[seconds.size() / 2];
  }
  OpeningExactScores = nullptr;
  for (auto& database : PositionDatabase) database = nullptr;
}
BENCHMARK(BM_ScoreEveryColumn)->DenseRange(0, 16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
