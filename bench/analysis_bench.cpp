// Speed of the analysis commands on a fixed suite of 50 positions, 25 middle games (15 to 28
// discs) and 25 endgames (more than 28 discs), each with at most 14 plies to the end under
// perfect play, taken from the public sets Test_L2_R1 and Test_L3_R1 with their scores:
// the evaluation of all moves and the win and loss search, without books, databases or the
// user book. `wrong` counts answers whose outcome contradicts the set's score.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine_flags.h"
#include "engine_position.h"
#include "evaluate_all.h"
#include "paths.h"
#include "position.h"
#include "reports.h"
#include "search.h"
#include "transposition_table.h"
#include "win_loss_search.h"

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
    ResizeTranspositionTable(22);
    ProgramFolder = "/nonexistent-korbalt-bench/";
    for (auto& database : PositionDatabase) database = nullptr;
    AnalysisUserBook = false;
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
  state.counters["per_position"] = benchmark::Counter(std::size(kAnalysisSuite) * static_cast<double>(state.iterations()),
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
      NodeCount = 0;
      const int best = EvaluateAll(true);
      nodes += NodeCount;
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
      SearchWinLoss(win);
      nodes += LastWinLossResult.nodes;
      if (LastWinLossResult.proven != (win ? position.score > 0 : position.score < 0)) ++wrong;
    }
  }
  SetSuiteCounters(state, nodes, wrong);
}
BENCHMARK(BM_SearchWinLossSuite)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
