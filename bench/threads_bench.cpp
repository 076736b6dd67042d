// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis on one thread against all of the machine's threads, side by side in one run:
// `korbalt-cli evaluate` (in process, as the command runs it) and the whole `korbalt-cli
// score` process, on the public set Test_L2_R2 and on the 25 middle games of the analysis
// suite. Wall time, since the point is the time the user waits; `ratio` is one thread's time
// over all threads' time, `differ` the positions whose answers are not the same.
// BM_EmptyBoardScores: `korbalt-cli score -`, the seven exact scores of the empty board, as a
// whole process on all threads; `right` is 1 when they are -2 -1 0 1 0 -1 -2.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/services/analysis_threads.h"
#include "engine/services/database.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "tests/support/engine_position.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/paths.h"
#include "engine/core/position.h"
#include "engine/services/reports.h"
#include "engine/core/search.h"
#include "engine/core/transposition_table.h"

namespace {

// The middle games of the analysis suite (analysis_bench.cpp), 15 to 28 discs.
const char* const kMiddleGames[] = {
    "5554224333234511764415115", "71521736623715176174362", "1224277247774721613545115", "47254525565152712",
    "1463662446336421315265524145", "1727575555222572716342", "5563232617432661324324", "56377543127623374272",
    "1251211227266116753723435", "13547614515777224", "341756577731526635547163374", "512312223264253653513371756",
    "1451667413611331645775", "3564157743133353261257214", "376256261132251421617765761", "664111771115734446237",
    "4161341713167472314367264532", "245776334746176123325632131", "516436557745441644225521271",
    "774426431223741314777421", "2556433363141147", "6662373667117511555163", "4571124431732377666537612",
    "1466612767136176535", "2154774463455122166533155663",
};

std::vector<std::string> Positions(int set) {
  std::vector<std::string> positions;
  if (set == 1) return {std::begin(kMiddleGames), std::end(kMiddleGames)};
  std::ifstream in(std::string(KORBALT_SHARED_DIR) + "/testsets/Test_L2_R2");
  std::string moves;
  int score;
  while (in >> moves >> score) positions.push_back(moves);
  return positions;
}

const char* SetName(int set) { return set == 1 ? "middle games" : "Test_L2_R2"; }

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every position's column values with `threads` analysis threads (0: all), each position on
// an empty analysis table as a fresh command would find it.
double EvaluateSet(const std::vector<std::string>& positions, int threads, std::vector<std::array<int, 7>>& values) {
  Options.AnalysisThreads = threads;
  values.clear();
  exact::ForgetResults();
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& moves : positions) {
    SetPosition(moves);
    EvaluateAll(true);
    std::array<int, 7> row;
    std::copy(ColumnValue + 1, ColumnValue + 8, row.begin());
    values.push_back(row);
  }
  const double seconds = Since(start);
  Options.AnalysisThreads = 0;
  return seconds;
}

struct ProcessRun {
  std::vector<std::string> lines;
  double seconds = 0;
};

ProcessRun RunCli(const std::string& arguments, const std::vector<std::string>& positions) {
  const std::string input = "/tmp/korbalt-threads-bench-" + std::to_string(::getpid());
  {
    std::ofstream out(input);
    for (const std::string& moves : positions) out << moves << "\n";
  }
  ProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  const std::string command = std::string(KORBALT_PROGRAM_DIR) + "/korbalt-cli " + arguments + " < " + input + " 2>/dev/null";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    std::string line;
    while (fgets(buffer, sizeof buffer, pipe)) {
      line += buffer;
      if (line.back() == '\n') {
        line.pop_back();
        run.lines.push_back(line);
        line.clear();
      }
    }
    pclose(pipe);
  }
  run.seconds = Since(start);
  std::remove(input.c_str());
  return run;
}

void SetRatio(benchmark::State& state, size_t count, double one, double all, int differ) {
  state.counters["positions"] = static_cast<double>(count);
  state.counters["threads"] = AnalysisThreadCount();
  state.counters["one_s"] = one;
  state.counters["all_s"] = all;
  state.counters["ratio"] = all > 0 ? one / all : 0;
  state.counters["differ"] = differ;
}

// Argument: 0 Test_L2_R2, 1 the middle games. Without databases, as the analysis suite runs.
void BM_EvaluateThreads(benchmark::State& state) {
  const std::vector<std::string> positions = Positions(static_cast<int>(state.range(0)));
  if (positions.empty()) return state.SkipWithError("test set not found");
  MainEngine.ResizeTranspositionTable(22);
  ProgramFolder = "/nonexistent-korbalt-bench/";
  for (auto& database : PositionDatabase) database = nullptr;
  Options.AnalysisUserBook = false;
  SetReportSink(nullptr);
  for (auto _ : state) {
    std::vector<std::array<int, 7>> one, all;
    const double oneSeconds = EvaluateSet(positions, 1, one);
    const double allSeconds = EvaluateSet(positions, 0, all);
    int differ = 0;
    for (size_t i = 0; i < positions.size(); ++i) differ += one[i] != all[i];
    SetRatio(state, positions.size(), oneSeconds, allSeconds, differ);
  }
  state.SetLabel(SetName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_EvaluateThreads)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The whole process, per column; the same lines are expected from both.
void BM_ScoreThreads(benchmark::State& state) {
  const std::vector<std::string> positions = Positions(static_cast<int>(state.range(0)));
  if (positions.empty()) return state.SkipWithError("test set not found");
  for (auto _ : state) {
    const ProcessRun one = RunCli("--threads 1 score", positions);
    const ProcessRun all = RunCli("score", positions);
    if (one.lines.size() != positions.size()) return state.SkipWithError("korbalt-cli did not answer every position");
    int differ = 0;
    for (size_t i = 0; i < positions.size(); ++i) differ += i >= all.lines.size() || one.lines[i] != all.lines[i];
    SetRatio(state, positions.size(), one.seconds, all.seconds, differ);
  }
  state.SetLabel(SetName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ScoreThreads)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_EmptyBoardScores(benchmark::State& state) {
  ProcessRun run;
  for (auto _ : state) run = RunCli("score", {"-"});
  state.counters["wall_s"] = run.seconds;
  state.counters["right"] = run.lines.size() == 1 && run.lines[0].ends_with(" -2 -1 0 1 0 -1 -2");
}
BENCHMARK(BM_EmptyBoardScores)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
