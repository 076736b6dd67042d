// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/move_computation.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/search.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_flags.h"
#include "engine/services/learned_positions.h"
#include "engine/services/message_texts.h"
#include "engine/services/opening_book.h"
#include "engine/services/paths.h"
#include "engine/services/proven_move.h"
#include "engine/services/strength_level.h"
#include "tests/support/database_record_bytes.h"
#include "tests/support/engine_position.h"
#include "tests/support/reference_solver.h"

namespace fs = std::filesystem;

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// Endgames of 10 to 16 empty cells with their exact scores (22 minus the winner's discs at
// its four; negative: the side to move loses), for both sides to move.
struct Endgame {
  const char* moves;
  int score;
};
const Endgame kEndgames[] = {
    {"13265564634533213272631656", -8},    {"11556234443331147557447217635713", -5},
    {"72732613776176622127355536154", -6}, {"125625633152262466151743577542", 3},
    {"73773347143744743416516162151", 6},  {"424364446562243715711626711", -1},
    {"124146241765213232637431467", 0},    {"24245226462177543466623417", 7},
    {"723147351446746772766133234", -2},   {"62317766741641633156745517417433", -3},
    {"13314613365121173265576636", 5},     {"667446115613336536541315735751", -1},
    {"21324365146346272244672163", -8},    {"5775343154652463621226127755", -7},
    {"153312773614526377217117564", -7},   {"77555112353553277412322273173", -6},
    {"27143777475613311661764133", 7},     {"312154675521236417767232626", 2},
    {"54661535171114315324336375", 7},     {"145441344265661226122534166", -7},
    {"74134432512552271441451366", 2},     {"72237611552743357173571642425", 0},
    {"754476426343523643351366145", 0},    {"4167445711557347373113544675", 0},
    {"117345735117565335665161373", 4},    {"643426335137747346543222125", 1},
    {"535216726643116136127567712", 0},    {"136127354443655731352256762", 7},
    {"113721276667762714344274326", 6},    {"6727671456644662741155417425", 0},
    {"722733677672755231545224311514", 0}, {"7463764613373464236321156211724", 0},
    {"13471256746557721231226163264", 0},  {"31144224532531525121751254", 0},
    {"13433167164537537511172774", 0},     {"11667736637616732314375221453522", 0},
};

class MoveComputationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MainEngine.ResizeTranspositionTable(20); }

  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("korbalt-move-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ProgramFolder = folder_.string() + "/";
    MainEngine.ClearTranspositionTable();
    SetReportSink(&sink_);
    Options.OpponentMode = OpponentKind::PlayerEngine;
    Options.InfiniteTime = true;
    Options.TimePerMove = 1000;
    // These cases are the heuristic search's; the master's proof has tests of its own.
    Options.ProvenPlay = false;
    MainEngine.UseBook = false;
    Options.UsePerfectBook = false;
    Options.UseUserBook = false;
    Options.LearnThreshold = DefaultLearnThreshold;
    Options.LearnPositions = true;
    MainEngine.GameOver = false;
    Flags.WinBlinkRunning = 0;
    MainEngine.StopSearch = 0;
    Flags.MoveNow = 0;
    Flags.EngineBusy = 0;
    Flags.TwoPlayerMode = 0;
    for (auto& list : OpeningBook) list.clear();
  }

  void TearDown() override {
    SetReportSink(nullptr);
    Options.ProvenPlay = true;
    MillisecondClock = &SteadyMilliseconds;
    fs::remove_all(folder_);
  }

  fs::path folder_;
  RecordingSink sink_;
};

// The engine's move in an endgame is judged by the reference solver: a decided value has
// the right sign, and a won (drawn) position stays won (drawn) after the move.
void ExpectSoundMove(const std::string& moves, int referenceScore, const ComputedMove& computed) {
  SCOPED_TRACE(moves);
  ASSERT_NE(computed.column, 0);
  const int value = computed.value;
  if (value > DecidedValue || value < -DecidedValue) {
    EXPECT_EQ(Sign(value), Sign(referenceScore)) << value;
  }
  auto after = reference::Board::FromMoves(moves + static_cast<char>('0' + computed.column));
  if (!after) {  // the move completed four: only right when the position was won
    EXPECT_GT(referenceScore, 0);
    return;
  }
  EXPECT_EQ(-reference::Outcome(*after), Sign(referenceScore)) << "played " << computed.column;
}

TEST_F(MoveComputationTest, EndgamesAgreeWithTheReferenceSolver) {
  for (const Endgame& endgame : kEndgames) {
    auto board = reference::Board::FromMoves(endgame.moves);
    ASSERT_TRUE(board) << endgame.moves;
    ASSERT_EQ(reference::ExactScore(*board), endgame.score) << endgame.moves;

    SetPosition(endgame.moves);
    MainEngine.ClearTranspositionTable();
    const ComputedMove computed = ComputeMove(Options);
    ExpectSoundMove(endgame.moves, endgame.score, computed);
  }
}

}  // namespace

namespace {

// The public endgame set (more than 28 discs, exact scores). A fifth of it keeps the test
// short; the benchmark runs the whole set.
TEST_F(MoveComputationTest, PublicEndgameSetAgreesWithItsScores) {
  std::ifstream file(std::string(KORBALT_SHARED_DIR) + "/testsets/Test_L3_R1");
  if (!file) FAIL() << "Test_L3_R1 not found under " << KORBALT_SHARED_DIR << " (README: the public test positions)";
  std::string line;
  int lineNumber = 0, tested = 0, decided = 0;
  while (std::getline(file, line)) {
    if (lineNumber++ % 5 != 0) continue;
    std::istringstream fields(line);
    std::string moves;
    int score = 0;
    ASSERT_TRUE(fields >> moves >> score) << line;
    SetPosition(moves);
    MainEngine.ClearTranspositionTable();
    const ComputedMove computed = ComputeMove(Options);
    ExpectSoundMove(moves, score, computed);
    ++tested;
    if (computed.value > DecidedValue || computed.value < -DecidedValue) ++decided;
  }
  EXPECT_EQ(tested, 200);
  // Forced blocks and draws stay undecided; every other won or lost position is proven.
  EXPECT_GT(decided, 40);
}

}  // namespace

namespace {

// ---- The clock and the iteration log ------------------------------------------------------

int64_t FakeNow = 0;
int64_t FakeClock() { return FakeNow; }

// One progress line: the depth of its iteration and the number of the root move about to be
// searched. Taken from the depth text "Tiefe:5.3/7".
struct Progress {
  int depth, counter;
  int shownMove;
};

bool IsProgressLine(const SearchInfoTexts& texts) {
  return texts[0] != " " && texts[0].find("  : ") == std::string::npos;
}

Progress ParseProgress(const SearchInfoTexts& texts) {
  Progress p{};
  std::sscanf(texts[1].c_str() + texts[1].find(':') + 1, "%d.%d", &p.depth, &p.counter);
  p.shownMove = std::atoi(texts[0].c_str() + texts[0].find(':') + 1);
  return p;
}

// Root moves per iteration, in the order the iterations ran: {depth, moves searched}.
std::vector<std::pair<int, int>> Iterations(const RecordingSink& sink) {
  std::vector<std::pair<int, int>> iterations;
  for (const SearchInfoTexts& texts : sink.searchInfos) {
    if (!IsProgressLine(texts)) continue;
    const Progress p = ParseProgress(texts);
    if (iterations.empty() || iterations.back().first != p.depth) iterations.push_back({p.depth, 0});
    iterations.back().second = p.counter;
  }
  return iterations;
}

// A quiet middle-game position with seven playable columns and no decided value in reach.
constexpr const char* kMiddleGame = "274552224131661";

struct TimeCase {
  const char* situation;
  const char* moves;
  bool infinite;
  uint32_t timePerMove;                     // hundredths of a second
  int64_t (*cost)(int depth, int counter);  // milliseconds the root move takes
  std::vector<std::pair<int, int>> iterations;
};

TEST_F(MoveComputationTest, TimeRulesEndTheDeepening) {
  const TimeCase cases[] = {
      {"iterations of 2.1 s: step 2 below 40 %, step 1 above, finish at 60 %",
       kMiddleGame,
       false,
       1000,
       [](int, int) -> int64_t { return 300; },
       {{3, 7}, {5, 7}, {6, 7}}},
      {"a complete iteration ending just short of 6 s is followed by another",
       kMiddleGame,
       false,
       1000,
       [](int depth, int counter) -> int64_t { return depth == 3 ? (counter == 7 ? 5990 : 0) : 100; },
       {{3, 7}, {4, 7}}},
      {"a complete iteration ending at 6 s ends the deepening",
       kMiddleGame,
       false,
       1000,
       [](int depth, int counter) -> int64_t { return depth == 3 && counter == 7 ? 6000 : 0; },
       {{3, 7}}},
      {"a root move finishing beyond 9 s interrupts the iteration",
       kMiddleGame,
       false,
       1000,
       [](int depth, int counter) -> int64_t { return depth == 3     ? 500
                                                      : counter == 1 ? 5500
                                                                     : 10; },
       {{3, 7}, {5, 2}}},
      {"9 s exactly does not interrupt",
       kMiddleGame,
       false,
       1000,
       [](int depth, int counter) -> int64_t {
         return depth == 3 ? 500 : counter == 1 ? 5490 : counter == 2 ? 10 : 1000;
       },
       {{3, 7}, {5, 3}}},
      {"40 % exactly still steps by 2",
       kMiddleGame,
       false,
       1000,
       [](int depth, int counter) -> int64_t { return depth == 3 ? (counter == 7 ? 4000 : 0) : 1000; },
       {{3, 7}, {5, 6}}},
      // Column order after depth 3 puts a move first that depth 5 sees losing, while the next
      // one looked fine: running out of time right after it, the iteration is finished anyway.
      {"a continued iteration searches the remaining root moves",
       "651173365733134",
       false,
       1000,
       [](int depth, int counter) -> int64_t { return depth == 5 && counter == 1 ? 9500 : 0; },
       {{3, 7}, {5, 6}}},
      {"early in the game the step is 1",
       "43",
       false,
       1000,
       [](int, int) -> int64_t { return 150; },
       {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}}},
      {"without a time limit the clock is ignored up to the end of the game",
       "754476426343523643351366145",
       true,
       20,
       [](int, int) -> int64_t { return 100000; },
       {{3, 5}, {5, 5}, {7, 5}, {9, 5}, {11, 5}, {13, 5}, {15, 5}}},
  };
  MillisecondClock = &FakeClock;
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.situation);
    SetPosition(c.moves);
    MainEngine.ClearTranspositionTable();
    Options.InfiniteTime = c.infinite;
    Options.TimePerMove = c.timePerMove;
    FakeNow = 0;
    sink_.searchInfos.clear();
    sink_.onSearchInfo = [&c](const SearchInfoTexts& texts) {
      if (IsProgressLine(texts)) FakeNow += c.cost(ParseProgress(texts).depth, ParseProgress(texts).counter);
    };
    const ComputedMove computed = ComputeMove(Options);
    EXPECT_NE(computed.column, 0);
    EXPECT_EQ(Iterations(sink_), c.iterations);
  }
}

// ---- Stop, force move and cancel -----------------------------------------------------------

enum class Interrupt { None, Cancel, ForceMove };

struct InterruptCase {
  const char* situation;
  Interrupt interrupt;
  bool plays;
  bool learns;
};

// A won endgame whose proof takes thousands of positions, so that a completed computation
// learns it; interrupted at the third root move of depth 5.
TEST_F(MoveComputationTest, CancelPlaysAndLearnsNothingForceMovePlaysTheBestSoFar) {
  const InterruptCase cases[] = {
      {"completed", Interrupt::None, true, true},
      {"cancelled", Interrupt::Cancel, false, false},
      {"forced", Interrupt::ForceMove, true, false},
  };
  const std::string moves = "74134432512552271441451366";  // won at depth 7 after some 10 000 positions
  for (const InterruptCase& c : cases) {
    SCOPED_TRACE(c.situation);
    fs::remove_all(folder_ / "work");
    SetPosition(moves);
    MainEngine.ClearTranspositionTable();
    Options.LearnThreshold = 0;
    sink_ = RecordingSink{};
    int shownWhenStopped = 0;
    sink_.onSearchInfo = [&](const SearchInfoTexts& texts) {
      if (c.interrupt == Interrupt::None || !IsProgressLine(texts)) return;
      const Progress p = ParseProgress(texts);
      if (p.depth == 5 && p.counter == 3 && MainEngine.StopSearch == 0) {
        MainEngine.StopSearch = 1;
        Flags.MoveNow = c.interrupt == Interrupt::ForceMove ? 1 : 0;
        shownWhenStopped = p.shownMove;
      }
    };
    const PositionSnapshot before = PositionSnapshot::Take();
    ComputeMove(Options);

    ASSERT_EQ(sink_.moves.size(), c.plays ? 1u : 0u);
    PositionSnapshot after = PositionSnapshot::Take();
    if (c.plays) {
      const auto [column, slot] = sink_.moves[0];
      EXPECT_EQ(slot, before.freeCells[column]);
      if (c.interrupt == Interrupt::ForceMove) {
        EXPECT_EQ(column, shownWhenStopped);
      }
    }
    EXPECT_TRUE(after == before);
    EXPECT_EQ(fs::exists(folder_ / "work" / "learnpos" / ("learnpos." + std::to_string(MainEngine.MoveCount - 1))),
              c.learns);
    EXPECT_EQ(Flags.EngineBusy, 0);
    EXPECT_EQ(Flags.MoveNow, 0);
    EXPECT_EQ(sink_.locks, 1);
    EXPECT_EQ(sink_.unlocks, 1);
    MainEngine.StopSearch = 0;
  }
}

// The window sets StopSearch from its own thread while a search runs deep inside a node.
TEST_F(MoveComputationTest, StopSearchFromTheWindowEndsARunningSearch) {
  SetPosition("");  // no book, no time limit: the search would go on for a very long time
  std::atomic<bool> deep{false};
  sink_.onSearchInfo = [&](const SearchInfoTexts& texts) {
    if (IsProgressLine(texts) && ParseProgress(texts).depth >= 11) deep = true;
  };
  const PositionSnapshot before = PositionSnapshot::Take();
  std::thread window([&] {
    while (!deep) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    MainEngine.StopSearch = 1;
  });
  ComputeMove(Options);
  const bool reachedDepth11 = deep.exchange(true);  // frees the window thread in any case
  window.join();
  EXPECT_TRUE(reachedDepth11);
  EXPECT_TRUE(sink_.moves.empty());
  EXPECT_TRUE(PositionSnapshot::Take() == before);
  EXPECT_EQ(Flags.EngineBusy, 0);
}

}  // namespace

namespace {

// ---- Root shortcuts and preconditions --------------------------------------------------------

struct ShortcutCase {
  const char* situation;
  const char* moves;
  bool useBook, perfect;
  const char* openingMoves;  // book entry for the position: under its key, "~" under the mirror key
  int column, value;
  bool book;
};

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(MoveComputationTest, RootShortcutsPlayAtOnce) {
  const ShortcutCase cases[] = {
      // Yellow 4 5 6 on the bottom row, red on top: yellow wins in 3 or 7; the last one
      // visited in the order 4 3 5 6 2 1 7 is played.
      {"immediate win", "445566", false, false, nullptr, 7, 1000, false},
      {"one cell to block", "43516", false, false, nullptr, 7, 0, false},
      {"two cells to block: lost", "41516", false, false, nullptr, 7, -998, false},
      {"opening book", "4453", true, false, "2", 2, 850, true},
      {"opening book through the mirror key", "4453", true, false, "~2", 6, 850, true},
      {"opening book is not read without the book", "4453", false, false, "2", 0, 0, false},
      {"perfect book first", "4453", true, true, "2", 1, 850, true},
      {"a book move into a full column is no answer", "4444443", true, false, "4", 0, 0, false},
  };
  for (const ShortcutCase& c : cases) {
    SCOPED_TRACE(c.situation);
    SetPosition(c.moves);
    for (auto& list : OpeningBook) list.clear();
    if (c.openingMoves) {
      const bool mirrored = c.openingMoves[0] == '~';
      OpeningBook[MainEngine.MoveCount].push_back(
          {mirrored ? MainEngine.MirrorHashKey : MainEngine.HashKey, c.openingMoves + (mirrored ? 1 : 0)});
    }
    fs::remove_all(folder_ / "books");
    if (c.perfect) {  // the perfect book names column 1 for the position
      std::string record(5, '\0');
      for (int i = 0; i < 4; ++i) record[i] = static_cast<char>(MainEngine.HashKey >> (8 * i));
      record[4] = static_cast<char>(((MainEngine.MoveCount + 1) << 3) | 1);
      WriteBytes(folder_ / "books" / ("book." + std::to_string(MainEngine.MoveCount + 1)), record);
    }
    MainEngine.UseBook = c.useBook;
    Options.UsePerfectBook = c.perfect;
    Options.InfiniteTime = false;
    Options.TimePerMove = 20;
    sink_ = RecordingSink{};
    const ComputedMove computed = ComputeMove(Options);
    ASSERT_EQ(sink_.moves.size(), 1u);
    if (c.column == 0) {  // searched
      EXPECT_FALSE(computed.book);
      EXPECT_GT(computed.depth, 0u);
      continue;
    }
    EXPECT_EQ(sink_.moves[0].column, c.column);
    EXPECT_EQ(computed.value, c.value);
    EXPECT_EQ(computed.book, c.book);
    EXPECT_EQ(computed.depth, 0u);
    for (const SearchInfoTexts& texts : sink_.searchInfos) EXPECT_FALSE(IsProgressLine(texts));
    EXPECT_EQ(std::count(sink_.sideStatuses.begin(), sink_.sideStatuses.end(), MessageText(BookStatusKey)),
              c.book ? 1 : 0);
    EXPECT_EQ(sink_.unlocks, 1);
  }
}

struct PreconditionCase {
  const char* situation;
  void (*arrange)();
  bool clearsFlags;
};

TEST_F(MoveComputationTest, ComputesNothingWhenTheEngineMustNotMove) {
  const PreconditionCase cases[] = {
      {"network play", [] { Options.OpponentMode = OpponentKind::Network; }, false},
      {"game over", [] { MainEngine.GameOver = true; }, false},
      {"two players", [] { Options.OpponentMode = OpponentKind::TwoPlayers; }, true},
      {"a won game blinking", [] { Flags.WinBlinkRunning = 1; }, true},
      {"full board", [] { MainEngine.MoveCount = 42; }, true},
  };
  for (const PreconditionCase& c : cases) {
    SCOPED_TRACE(c.situation);
    SetUp();
    SetPosition("4453");
    c.arrange();
    Flags.EngineBusy = 1;
    Flags.MoveNow = 1;
    sink_ = RecordingSink{};
    ComputeMove(Options);
    EXPECT_TRUE(sink_.moves.empty());
    EXPECT_EQ(sink_.locks + sink_.unlocks + sink_.busyCursors, 0);
    EXPECT_EQ(Flags.EngineBusy, c.clearsFlags ? 0 : 1);
    EXPECT_EQ(Flags.MoveNow, c.clearsFlags ? 0 : 1);
  }
}

// ---- Known results of the root moves and learning --------------------------------------------

struct KnownCase {
  const char* situation;
  bool userBookChecked;
  bool learned;  // the record sits among the learned positions, else in the user book
  int count;     // 44: a draw
  bool win;
  int column, value;  // 0: the search decides
};

// A drawn endgame; a stored result for the position after column 1 presets that root move.
TEST_F(MoveComputationTest, StoredResultsPresetRootMoves) {
  const KnownCase cases[] = {
      {"learned win", true, true, 12, true, 1, 988},
      {"user-book win", true, false, 15, true, 1, 985},
      {"stored draws preset nothing", true, true, 44, true, 0, 0},
      {"userbook unchecked", false, true, 12, true, 0, 0},
  };
  const std::string moves = "754476426343523643351366145";
  for (const KnownCase& c : cases) {
    SCOPED_TRACE(c.situation);
    fs::remove_all(folder_ / "work");
    SetPosition(moves);
    const int slot = MainEngine.FreeCells[1];
    MainEngine.Cell(1, slot) = MainEngine.ColourToMove();
    WriteLearnRecord(c.learned ? LearnedFolder() : UserBookFolder(),
                     std::string(c.learned ? LearnedStem : UserBookStem), MainEngine.ComputePositionCode(), c.count,
                     c.win);
    MainEngine.Cell(1, slot) = Empty;
    MainEngine.ClearTranspositionTable();
    Options.UseUserBook = c.userBookChecked;
    const ComputedMove computed = ComputeMove(Options);
    if (c.column != 0) {
      EXPECT_EQ(computed.column, c.column);
      EXPECT_EQ(computed.value, c.value);
    } else {
      EXPECT_EQ(computed.value, 0);  // the draw, found by the search
    }
  }
}

// The proven result is stored for the position before the move, from the mover's view.
TEST_F(MoveComputationTest, AProvenResultIsLearned) {
  SetPosition("74134432512552271441451366");  // won at depth 7 with column 2
  Options.LearnThreshold = 0;
  const ComputedMove computed = ComputeMove(Options);
  ASSERT_GT(computed.value, DecidedValue);
  --MainEngine.MoveCount;
  EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket),
            "- [" + std::to_string(1001 - computed.value) + "]");
  ++MainEngine.MoveCount;
}

}  // namespace

namespace {

// A database of a single record answers "won" for every other position of 8 discs, so all
// root moves of a 7-disc position look lost: the computation switches the databases off and
// searches the other root moves again at the same depth, then turns them back on.
TEST_F(MoveComputationTest, RootMovesTheDatabasesShowLostAreSearchedAgainWithoutThem) {
  const std::string record = OneRecordDatabase(0, 0x40);  // result won
  WriteBytes(folder_ / "books" / "book.8", record);
  cDB database(0, ProgramFolder, FixtureCheck(0, record));
  ASSERT_TRUE(database.IsAvailable());
  PositionDatabase[0] = &database;
  SetPosition("4453322");  // 7 discs, nothing threatened
  MainEngine.UseBook = true;
  Options.InfiniteTime = false;
  Options.TimePerMove = 1000;
  MillisecondClock = &FakeClock;
  FakeNow = 0;
  sink_.onSearchInfo = [](const SearchInfoTexts& texts) {
    if (IsProgressLine(texts) && ParseProgress(texts).depth == 7) FakeNow += 10000;  // out of time
  };
  const ComputedMove computed = ComputeMove(Options);
  PositionDatabase[0] = nullptr;
  EXPECT_GT(computed.value, -750);
  EXPECT_TRUE(MainEngine.UseBook);
  // Depth 5 searches all seven root moves with the databases, then the six after the first
  // again without them.
  int depth5 = 0;
  for (const SearchInfoTexts& texts : sink_.searchInfos)
    if (IsProgressLine(texts) && ParseProgress(texts).depth == 5) ++depth5;
  EXPECT_EQ(depth5, 7 + 6);
}

// Without a clock the search without the databases would run for ever from 7 discs: the
// complete iteration that shows every move lost decides the move, with the loss.
TEST_F(MoveComputationTest, WithoutAClockADatabaseLossEndsTheSearch) {
  WriteBytes(folder_ / "books" / "book.8", OneRecordDatabase(0, 0x40));
  cDB database(0, ProgramFolder, FixtureCheck(0, OneRecordDatabase(0, 0x40)));
  ASSERT_TRUE(database.IsAvailable());
  PositionDatabase[0] = &database;
  SetPosition("4453322");
  MainEngine.UseBook = true;
  Options.InfiniteTime = true;
  int deepest = 0;
  sink_.onSearchInfo = [&](const SearchInfoTexts& texts) {
    if (!IsProgressLine(texts)) return;
    deepest = std::max<int>(deepest, ParseProgress(texts).depth);
    if (deepest > 7) MainEngine.StopSearch = 1;  // would run on without the databases
  };
  const ComputedMove computed = ComputeMove(Options);
  PositionDatabase[0] = nullptr;
  EXPECT_EQ(deepest, 5);
  EXPECT_NE(computed.column, 0);
  EXPECT_LT(computed.value, -DecidedValue);
  EXPECT_TRUE(MainEngine.UseBook);
}

// A move the master's proof settles shows, in its last information line, the time since this
// move began: the clock's start is the computation's own, not that of a search of long ago.
TEST_F(MoveComputationTest, AProvenMoveShowsTheTimeOfThisMove) {
  Options.ProvenPlay = true;
  Options.PlayingStrength = StrengthLevel::Master;
  Options.InfiniteTime = false;
  Options.TimePerMove = 1000;
  SetPosition(kEndgames[0].moves);
  const ComputedMove computed = ComputeMove(Options);
  ExpectSoundMove(kEndgames[0].moves, kEndgames[0].score, computed);
  EXPECT_TRUE(computed.proven);
  ASSERT_FALSE(sink_.searchInfos.empty());
  const std::string time = sink_.searchInfos.back()[4];
  EXPECT_EQ(time.find("21"), std::string::npos) << time;
  EXPECT_LT(computed.ms, 2100);
}

}  // namespace
