// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis on one thread against all of the machine's threads, side by side in one run:
// the whole `korbalt-cli` process of `evaluate`, `score` (per column and `--position`) and
// `solve` (`--win` and `--loss`), with the shipped databases, on the public set Test_L2_R2
// and on the 25 middle games of the analysis suite. Wall time, since the point is the time
// the user waits; `ratio` is one thread's time over all threads' time, `differ` the positions
// whose answers (less their time and node count) are not the same.
// BM_EmptyBoardScores: `korbalt-cli score -`, the seven exact scores of the empty board, as a
// whole process on all threads; `right` is 1 when they are -2 -1 0 1 0 -1 -2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/services/analysis_threads.h"

namespace {

// The middle games of the analysis suite (analysis_bench.cpp), 15 to 28 discs.
const char* const kMiddleGames[] = {
    "5554224333234511764415115",
    "71521736623715176174362",
    "1224277247774721613545115",
    "47254525565152712",
    "1463662446336421315265524145",
    "1727575555222572716342",
    "5563232617432661324324",
    "56377543127623374272",
    "1251211227266116753723435",
    "13547614515777224",
    "341756577731526635547163374",
    "512312223264253653513371756",
    "1451667413611331645775",
    "3564157743133353261257214",
    "376256261132251421617765761",
    "664111771115734446237",
    "4161341713167472314367264532",
    "245776334746176123325632131",
    "516436557745441644225521271",
    "774426431223741314777421",
    "2556433363141147",
    "6662373667117511555163",
    "4571124431732377666537612",
    "1466612767136176535",
    "2154774463455122166533155663",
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

struct ProcessRun {
  std::vector<std::string> lines;
  double seconds = 0;
  double cpuSeconds = 0;  // user and system time of the process, all its threads
};

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

ProcessRun RunCli(const std::string& arguments, const std::vector<std::string>& positions) {
  const std::string input = "/tmp/korbalt-threads-bench-" + std::to_string(::getpid());
  {
    std::ofstream out(input);
    for (const std::string& moves : positions) out << moves << "\n";
  }
  ProcessRun run;
  const double cpuBefore = ChildrenCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const std::string command =
      std::string(KORBALT_PROGRAM_DIR) + "/korbalt-cli " + arguments + " < " + input + " 2>/dev/null";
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
  run.cpuSeconds = ChildrenCpuSeconds() - cpuBefore;
  std::remove(input.c_str());
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The start-up of the process (empty input): the median of seven runs.
double StartUp(const std::string& arguments) {
  std::vector<double> seconds;
  for (int i = 0; i < 7; ++i) seconds.push_back(RunCli(arguments, {}).seconds);
  return Median(seconds);
}

// `net_ratio`: the same less each process's start-up, which no thread shares: on the middle
// games (a few milliseconds each) it is a large part of the whole.
// `one_cpu_s` and `all_cpu_s`: the processor time of the processes, all their threads: what
// the threads cost beyond one thread's work, whatever share of the machine they were given.
void SetRatio(benchmark::State& state, size_t count, double one, double all, double oneStart, double allStart,
              double oneCpu, double allCpu, int differ) {
  state.counters["positions"] = static_cast<double>(count);
  state.counters["threads"] = AnalysisThreadCount();
  state.counters["one_s"] = one;
  state.counters["all_s"] = all;
  state.counters["ratio"] = all > 0 ? one / all : 0;
  state.counters["start_s"] = (oneStart + allStart) / 2;
  state.counters["net_ratio"] = all > allStart ? (one - oneStart) / (all - allStart) : 0;
  state.counters["one_cpu_s"] = oneCpu;
  state.counters["all_cpu_s"] = allCpu;
  state.counters["differ"] = differ;
}

// The answer without its time and node count, which are not the same from run to run.
std::string Answer(const std::string& line) {
  const size_t time = line.find("  time ");
  return time == std::string::npos ? line : line.substr(0, time);
}

// The whole process with one thread and with all, `arguments` after the thread option, in
// turn; the same answers are expected from both. The middle games take a few tens of
// milliseconds a run, where one run says little on a shared machine: they run 15 times each
// and the medians count.
void CompareThreads(benchmark::State& state, const std::string& arguments) {
  const std::vector<std::string> positions = Positions(static_cast<int>(state.range(0)));
  if (positions.empty()) return state.SkipWithError("test set not found");
  const int runs = state.range(0) == 1 ? 15 : 1;
  for (auto _ : state) {
    const double oneStart = StartUp("--threads 1 " + arguments);
    const double allStart = StartUp(arguments);
    std::vector<double> oneSeconds, allSeconds, oneCpu, allCpu;
    int differ = 0;
    for (int run = 0; run < runs; ++run) {
      const ProcessRun one = RunCli("--threads 1 " + arguments, positions);
      const ProcessRun all = RunCli(arguments, positions);
      if (one.lines.size() != positions.size()) return state.SkipWithError("korbalt-cli did not answer every position");
      for (size_t i = 0; i < positions.size(); ++i) {
        if (i < all.lines.size() && Answer(one.lines[i]) == Answer(all.lines[i])) continue;
        if (differ++ == 0)
          std::fprintf(stderr, "%s: one thread \"%s\", all \"%s\"\n", arguments.c_str(), one.lines[i].c_str(),
                       i < all.lines.size() ? all.lines[i].c_str() : "(no answer)");
      }
      oneSeconds.push_back(one.seconds);
      allSeconds.push_back(all.seconds);
      oneCpu.push_back(one.cpuSeconds);
      allCpu.push_back(all.cpuSeconds);
    }
    SetRatio(state, positions.size(), Median(oneSeconds), Median(allSeconds), oneStart, allStart, Median(oneCpu),
             Median(allCpu), differ);
  }
  state.SetLabel(SetName(static_cast<int>(state.range(0))));
}

// Arguments: the set (0 Test_L2_R2, 1 the middle games). The user book is left alone, so that
// every run finds the same.
void BM_EvaluateThreads(benchmark::State& state) { CompareThreads(state, "--no-userbook evaluate"); }
BENCHMARK(BM_EvaluateThreads)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Second argument: 0 per column, 1 the position's own score (--position).
void BM_ScoreThreads(benchmark::State& state) { CompareThreads(state, state.range(1) ? "score --position" : "score"); }
BENCHMARK(BM_ScoreThreads)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Second argument: 1 --win, 0 --loss.
void BM_SolveThreads(benchmark::State& state) {
  CompareThreads(state, state.range(1) ? "--no-userbook solve --win" : "--no-userbook solve --loss");
}
BENCHMARK(BM_SolveThreads)->ArgsProduct({{0, 1}, {1, 0}})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_EmptyBoardScores(benchmark::State& state) {
  ProcessRun run;
  for (auto _ : state) run = RunCli("score", {"-"});
  state.counters["wall_s"] = run.seconds;
  state.counters["right"] = run.lines.size() == 1 && run.lines[0].ends_with(" -2 -1 0 1 0 -1 -2");
}
BENCHMARK(BM_EmptyBoardScores)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
