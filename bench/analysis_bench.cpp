// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the analysis commands on a fixed suite of 50 positions, 25 middle games (15 to 28
// discs) and 25 endgames (more than 28 discs), each with at most 14 plies to the end under
// perfect play, taken from the public sets Test_L2_R1 and Test_L3_R1 with their scores:
// the evaluation of all moves and the win and loss search, without books, databases or the
// user book. `wrong` counts answers whose outcome contradicts the set's score.
//
// The *VsReference benchmarks run the same positions through the reference solver (Pascal
// Pons' public solver, built outside the project; its path in KORBALT_REFERENCE_SOLVER,
// default /tmp/ref-solver/c4solver) in the same run, and report both processor times per
// position and their ratio.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "engine/services/reports.h"
#include "engine/services/win_loss_search.h"
#include "tests/support/engine_position.h"

namespace {

struct ScoredPosition {
  const char* moves;
  int score;  // for the side to move: > 0 won, 0 drawn, < 0 lost
};

const ScoredPosition kAnalysisSuite[] = {
    {"5554224333234511764415115", 4},
    {"71521736623715176174362", -8},
    {"1224277247774721613545115", -6},
    {"47254525565152712", 8},
    {"1463662446336421315265524145", -2},
    {"1727575555222572716342", 9},
    {"5563232617432661324324", -6},
    {"56377543127623374272", 9},
    {"1251211227266116753723435", 4},
    {"13547614515777224", -11},
    {"341756577731526635547163374", -6},
    {"512312223264253653513371756", -2},
    {"1451667413611331645775", -9},
    {"3564157743133353261257214", 8},
    {"376256261132251421617765761", 7},
    {"664111771115734446237", 6},
    {"4161341713167472314367264532", -6},
    {"245776334746176123325632131", 6},
    {"516436557745441644225521271", 7},
    {"774426431223741314777421", -4},
    {"2556433363141147", 8},
    {"6662373667117511555163", 8},
    {"4571124431732377666537612", -7},
    {"1466612767136176535", 11},
    {"2154774463455122166533155663", 0},
    {"2252576253462244111563365343671351441", -1},
    {"6216633712715125334265163163777225", -3},
    {"7574351513437646536627543374245122671", 1},
    {"743147475311235374153667575364254661", 0},
    {"7211533245325536242316615361517", -1},
    {"7654776675256624444643117711331235", 1},
    {"57213724365233732431167172174421566565654", 0},
    {"63431611215716125654643233632", 2},
    {"26653141761671312332253314664", -5},
    {"277731532632311772743463124655611524", 0},
    {"3361746361174316152431577737444", 0},
    {"31335343341746451254772455211152", -2},
    {"13262762123156772757355675115", 3},
    {"615765437654474147146722317312266533355", 0},
    {"4664311232665133552346265225317", -3},
    {"743274346515421633351177641473615725", -1},
    {"66144471237237132532267124134713475666", 0},
    {"11254314235672635627342314754275", -2},
    {"63266334774536653463227472711", 2},
    {"5733246454411752263746236265134372561771", 0},
    {"11366434124121427464222563373136677", -2},
    {"65173135547517734237724153634564461622", 0},
    {"223447531317542562715145654273332114", -1},
    {"71614617447377457164451521335526222333", 0},
    {"436632267114621466377115174354242235", 0},
};

void PrepareAnalysis() {
  static const bool ready = [] {
    MainEngine.ResizeTranspositionTable(22);
    ProgramFolder = "/nonexistent-korbalt-bench/";
    for (auto& database : PositionDatabase) database = nullptr;
    Options.AnalysisUserBook = false;
    SetReportSink(nullptr);
    return true;
  }();
  (void)ready;
}

int Sign(int value) { return (value > 0) - (value < 0); }

// Nodes per run of the suite, answers against the set's scores, and the time per position.
void SetSuiteCounters(benchmark::State& state, uint64_t nodes, int wrong) {
  state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["wrong"] = wrong;
  state.counters["per_position"] =
      benchmark::Counter(std::size(kAnalysisSuite) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every position as `korbalt-cli evaluate` answers it, the table cleared before each.
void BM_EvaluateAllSuite(benchmark::State& state) {
  PrepareAnalysis();
  uint64_t nodes = 0;
  int wrong = 0;
  for (auto _ : state) {
    wrong = 0;
    for (const ScoredPosition& position : kAnalysisSuite) {
      SetPosition(position.moves);
      MainEngine.NodeCount = 0;
      const int best = EvaluateAll(true, Options).Best();
      nodes += MainEngine.NodeCount;
      if (Sign(best) != Sign(position.score)) ++wrong;
    }
  }
  SetSuiteCounters(state, nodes, wrong);
}
BENCHMARK(BM_EvaluateAllSuite)->Unit(benchmark::kMillisecond);

// `korbalt-cli solve --win` (argument 1) and `solve --loss` (argument 0) on every position.
void BM_SearchWinLossSuite(benchmark::State& state) {
  PrepareAnalysis();
  const bool win = state.range(0) == 1;
  uint64_t nodes = 0;
  int wrong = 0;
  for (auto _ : state) {
    wrong = 0;
    for (const ScoredPosition& position : kAnalysisSuite) {
      SetPosition(position.moves);
      const WinLossResult result = SearchWinLoss(win, Options);
      nodes += result.nodes;
      if (result.proven != (win ? position.score > 0 : position.score < 0)) ++wrong;
    }
  }
  SetSuiteCounters(state, nodes, wrong);
}
BENCHMARK(BM_SearchWinLossSuite)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- side by side with the reference solver -------------------------------------------

struct SetLine {
  std::string moves;
  int score;
};

// The positions of the sets the comparison runs on: 0..2 the public sets, 3 the 25 middle
// games of the suite above.
const char* const kSetNames[] = {"Test_L3_R1", "Test_L2_R1", "Test_L2_R2", "middle games"};

std::vector<SetLine> LoadSet(int index) {
  std::vector<SetLine> positions;
  if (index == 3) {
    for (int i = 0; i < 25; ++i) positions.push_back({kAnalysisSuite[i].moves, kAnalysisSuite[i].score});
    return positions;
  }
  std::ifstream in(std::string(KORBALT_SHARED_DIR) + "/testsets/" + kSetNames[index]);
  std::string moves;
  int score;
  while (in >> moves >> score) positions.push_back({moves, score});
  return positions;
}

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

double ChildrenSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

std::string ReferenceSolver() {
  const char* path = std::getenv("KORBALT_REFERENCE_SOLVER");
  return path ? path : "/tmp/ref-solver/c4solver";
}

// Runs `command` with the positions on standard input; its output lines and processor time.
struct ChildRun {
  std::vector<std::string> lines;
  double seconds = 0;
};

ChildRun RunProcess(const std::string& command, const std::vector<SetLine>& positions) {
  const std::string input =
      (std::filesystem::temp_directory_path() / ("korbalt-bench-" + std::to_string(getpid()))).string();
  {
    std::ofstream out(input);
    for (const auto& position : positions) out << position.moves << "\n";
  }
  ChildRun run;
  const double before = ChildrenSeconds();
  if (FILE* pipe = popen((command + " < " + input + " 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    std::string line;
    while (fgets(buffer, sizeof buffer, pipe)) {
      line += buffer;
      if (!line.empty() && line.back() == '\n') {
        line.pop_back();
        run.lines.push_back(line);
        line.clear();
      }
    }
    pclose(pipe);
  }
  run.seconds = ChildrenSeconds() - before;
  std::filesystem::remove(input);
  return run;
}

// The same, less the processor time of the process on empty input (start-up and exit), so
// that a set of 25 positions is not charged with a table allocation of the solver.
ChildRun RunChild(const std::string& command, const std::vector<SetLine>& positions) {
  const double idle = RunProcess(command, {}).seconds;
  ChildRun run = RunProcess(command, positions);
  run.seconds = std::max(0.0, run.seconds - idle);
  return run;
}

// The reference's answers: "MOVES SCORE" (plain) or "MOVES s1 .. s7" (-a, every column).
int ReferenceWrong(const ChildRun& run, const std::vector<SetLine>& positions) {
  int wrong = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    if (i >= run.lines.size()) {
      ++wrong;
      continue;
    }
    std::istringstream line(run.lines[i]);
    std::string moves;
    line >> moves;
    int best = -1000;
    for (int score; line >> score;) best = std::max(best, score);
    if (moves != positions[i].moves || best != positions[i].score) ++wrong;
  }
  return wrong;
}

// A small set is run this many times, each with a fresh table on both sides, so that the
// processor time of a few milliseconds is measured above the clock's granularity.
int Repeats(size_t positions) { return positions < 100 ? 40 : 1; }

// Runs the reference `repeats` times on the set, each a fresh process.
ChildRun RunReference(const std::string& options, const std::vector<SetLine>& positions) {
  ChildRun total;
  for (int i = 0; i < Repeats(positions.size()); ++i) {
    ChildRun run = RunChild(ReferenceSolver() + options, positions);
    total.seconds += run.seconds;
    if (i == 0) total.lines = std::move(run.lines);
  }
  total.seconds /= Repeats(positions.size());
  return total;
}

void SetComparison(benchmark::State& state, size_t count, double ours, double reference, int wrong,
                   int referenceWrong) {
  state.counters["positions"] = static_cast<double>(count);
  state.counters["ours_ms"] = 1000 * ours / count;
  state.counters["ref_ms"] = 1000 * reference / count;
  state.counters["ratio"] = reference > 0 ? ours / reference : 0;
  state.counters["wrong"] = wrong;
  state.counters["ref_wrong"] = referenceWrong;
  state.SetLabel(kSetNames[state.range(0)]);
}

// `korbalt-cli evaluate` (every column's value, the table cleared before and after each
// position as the command does) against the reference's analysis of every column (-a).
// `wrong`: a column whose value differs from the exact score's (sign and plies to the four).
void BM_EvaluateVsReference(benchmark::State& state) {
  PrepareAnalysis();
  const std::vector<SetLine> positions = LoadSet(static_cast<int>(state.range(0)));
  if (positions.empty()) return state.SkipWithError("test set not found");
  for (auto _ : state) {
    int wrong = 0;
    std::vector<std::array<int, 7>> values;
    double ours = 0;
    // Repeat -1 is an untimed warm-up: the first touch of the tables' pages is the process's
    // start-up, as the reference's own clearing of its table is, which is subtracted from it.
    for (int repeat = -1; repeat < Repeats(positions.size()); ++repeat) {
      exact::ForgetResults();
      values.clear();
      const double start = ProcessSeconds();
      for (const auto& position : positions) {
        SetPosition(position.moves.c_str());
        const ColumnValues found = EvaluateAll(true, Options);
        if (repeat == 0 && found.Best() != exact::SearchValue(position.score, MainEngine.MoveCount)) ++wrong;
        std::array<int, 7> row;
        std::copy(found.value.begin() + 1, found.value.end(), row.begin());
        values.push_back(row);
      }
      if (repeat >= 0) ours += ProcessSeconds() - start;
    }
    ours /= Repeats(positions.size());
    const ChildRun reference = RunReference(" -a", positions);
    if (reference.lines.empty()) return state.SkipWithError("reference solver not found: set KORBALT_REFERENCE_SOLVER");
    // Every column against the reference's score for it.
    for (size_t i = 0; i < positions.size() && i < reference.lines.size(); ++i) {
      std::istringstream line(reference.lines[i]);
      std::string moves;
      line >> moves;
      const int discs = static_cast<int>(positions[i].moves.size());
      for (int column = 0; column < 7; ++column) {
        int score = 0;
        line >> score;
        const int expected = score == -1000 ? -NoValue : exact::SearchValue(score, discs);
        if (values[i][column] != expected) ++wrong;
      }
    }
    SetComparison(state, positions.size(), ours, reference.seconds, wrong, ReferenceWrong(reference, positions));
  }
}
BENCHMARK(BM_EvaluateVsReference)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

// `korbalt-cli solve --win` (argument 1) or `--loss` (0) against the reference's exact score
// of the position. `wrong`: a proof found or missed against the set, or a proven value that is
// not the exact score's.
void BM_SolveVsReference(benchmark::State& state) {
  PrepareAnalysis();
  const std::vector<SetLine> positions = LoadSet(static_cast<int>(state.range(0)));
  if (positions.empty()) return state.SkipWithError("test set not found");
  const bool win = state.range(1) == 1;
  for (auto _ : state) {
    int wrong = 0;
    double ours = 0;
    for (int repeat = -1; repeat < Repeats(positions.size()); ++repeat) {  // -1: warm-up, as above
      exact::ForgetResults();
      const double start = ProcessSeconds();
      for (const auto& position : positions) {
        SetPosition(position.moves.c_str());
        const WinLossResult result = SearchWinLoss(win, Options);
        const bool expected = win ? position.score > 0 : position.score < 0;
        if (repeat != 0) continue;
        if (result.proven != expected)
          ++wrong;
        else if (expected && result.value != exact::SearchValue(position.score, MainEngine.MoveCount))
          ++wrong;
      }
      if (repeat >= 0) ours += ProcessSeconds() - start;
    }
    ours /= Repeats(positions.size());
    const ChildRun reference = RunReference("", positions);
    if (reference.lines.empty()) return state.SkipWithError("reference solver not found: set KORBALT_REFERENCE_SOLVER");
    SetComparison(state, positions.size(), ours, reference.seconds, wrong, ReferenceWrong(reference, positions));
  }
}
BENCHMARK(BM_SolveVsReference)->ArgsProduct({{0, 1, 2, 3}, {1, 0}})->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole `korbalt-cli score` process (per column, and --position) against the reference
// process (-a, and plain), both fed the set on standard input. `wrong` compares with the set.
void BM_ScoreVsReference(benchmark::State& state) {
  const std::vector<SetLine> positions = LoadSet(static_cast<int>(state.range(0)));
  if (positions.empty()) return state.SkipWithError("test set not found");
  const bool columns = state.range(1) == 1;
  const std::string cli =
      std::string(KORBALT_PROGRAM_DIR) + "/korbalt-cli --hash 16 score" + (columns ? "" : " --position");
  for (auto _ : state) {
    ChildRun ours;
    for (int repeat = 0; repeat < Repeats(positions.size()); ++repeat) {
      ChildRun run = RunChild(cli, positions);
      ours.seconds += run.seconds / Repeats(positions.size());
      if (repeat == 0) ours.lines = std::move(run.lines);
    }
    const ChildRun reference = RunReference(columns ? " -a" : "", positions);
    if (reference.lines.empty()) return state.SkipWithError("reference solver not found: set KORBALT_REFERENCE_SOLVER");
    int wrong = ReferenceWrong(ours, positions);
    if (columns) wrong += ours.lines != reference.lines;  // the very same lines
    SetComparison(state, positions.size(), ours.seconds, reference.seconds, wrong,
                  ReferenceWrong(reference, positions));
  }
}
BENCHMARK(BM_ScoreVsReference)->ArgsProduct({{0, 1, 2, 3}, {1, 0}})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
