#include "move_computation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "book_settings.h"
#include "engine_clock.h"
#include "engine_flags.h"
#include "engine_position.h"
#include "opening_book.h"
#include "paths.h"
#include "reference_solver.h"
#include "search.h"
#include "transposition_table.h"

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
    {"13265564634533213272631656", -8},        {"11556234443331147557447217635713", -5},
    {"72732613776176622127355536154", -6},     {"125625633152262466151743577542", 3},
    {"73773347143744743416516162151", 6},      {"424364446562243715711626711", -1},
    {"124146241765213232637431467", 0},        {"24245226462177543466623417", 7},
    {"723147351446746772766133234", -2},       {"62317766741641633156745517417433", -3},
    {"13314613365121173265576636", 5},         {"667446115613336536541315735751", -1},
    {"21324365146346272244672163", -8},        {"5775343154652463621226127755", -7},
    {"153312773614526377217117564", -7},       {"77555112353553277412322273173", -6},
    {"27143777475613311661764133", 7},         {"312154675521236417767232626", 2},
    {"54661535171114315324336375", 7},         {"145441344265661226122534166", -7},
    {"74134432512552271441451366", 2},         {"72237611552743357173571642425", 0},
    {"754476426343523643351366145", 0},        {"4167445711557347373113544675", 0},
    {"117345735117565335665161373", 4},        {"643426335137747346543222125", 1},
    {"535216726643116136127567712", 0},        {"136127354443655731352256762", 7},
    {"113721276667762714344274326", 6},        {"6727671456644662741155417425", 0},
    {"722733677672755231545224311514", 0},     {"7463764613373464236321156211724", 0},
    {"13471256746557721231226163264", 0},      {"31144224532531525121751254", 0},
    {"13433167164537537511172774", 0},         {"11667736637616732314375221453522", 0},
};

class MoveComputationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ResizeTranspositionTable(20); }

  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("korbalt-move-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ProgramFolder = folder_.string() + "/";
    ClearTranspositionTable(false);
    SetReportSink(&sink_);
    OpponentMode = OpponentKind::PlayerEngine;
    InfiniteTime = true;
    TimePerMove = 1000;
    UseBook = false;
    UsePerfectBook = false;
    UseUserBook = false;
    LearnThreshold = DefaultLearnThreshold;
    GameOver = false;
    WinBlinkRunning = 0;
    StopSearch = 0;
    MoveNow = 0;
    EngineBusy = 0;
    TwoPlayerMode = 0;
    for (auto& list : OpeningBook) list.clear();
  }

  void TearDown() override {
    SetReportSink(nullptr);
    MillisecondClock = &SteadyMilliseconds;
    fs::remove_all(folder_);
  }

  fs::path folder_;
  RecordingSink sink_;
};

// The engine's move in an endgame is judged by the reference solver: a decided value has
// the right sign, and a won (drawn) position stays won (drawn) after the move.
void ExpectSoundMove(const std::string& moves, int referenceScore) {
  SCOPED_TRACE(moves);
  ASSERT_NE(LastComputedMove.column, 0);
  const int value = LastComputedMove.value;
  if (value > DecidedValue || value < -DecidedValue) {
    EXPECT_EQ(Sign(value), Sign(referenceScore)) << value;
  }
  auto after = reference::Board::FromMoves(moves + static_cast<char>('0' + LastComputedMove.column));
  if (!after) {  // the move completed four: only right when the position was won
    EXPECT_GT(referenceScore, 0);
    return;
  }
  EXPECT_EQ(-reference::Outcome(*after), Sign(referenceScore)) << "played " << LastComputedMove.column;
}

TEST_F(MoveComputationTest, EndgamesAgreeWithTheReferenceSolver) {
  for (const Endgame& endgame : kEndgames) {
    auto board = reference::Board::FromMoves(endgame.moves);
    ASSERT_TRUE(board) << endgame.moves;
    ASSERT_EQ(reference::ExactScore(*board), endgame.score) << endgame.moves;

    SetPosition(endgame.moves);
    ClearTranspositionTable(false);
    ComputeMove();
    ExpectSoundMove(endgame.moves, endgame.score);
  }
}

}  // namespace

namespace {

// The public endgame set (more than 28 discs, exact scores). A fifth of it keeps the test
// short; the benchmark runs the whole set.
TEST_F(MoveComputationTest, PublicEndgameSetAgreesWithItsScores) {
  std::ifstream file(std::string(KORBALT_SHARED_DIR) + "/testsets/Test_L3_R1");
  if (!file) GTEST_SKIP() << "Test_L3_R1 not found under " << KORBALT_SHARED_DIR;
  std::string line;
  int lineNumber = 0, tested = 0, decided = 0;
  while (std::getline(file, line)) {
    if (lineNumber++ % 5 != 0) continue;
    std::istringstream fields(line);
    std::string moves;
    int score = 0;
    ASSERT_TRUE(fields >> moves >> score) << line;
    SetPosition(moves);
    ClearTranspositionTable(false);
    ComputeMove();
    ExpectSoundMove(moves, score);
    ++tested;
    if (LastComputedMove.value > DecidedValue || LastComputedMove.value < -DecidedValue) ++decided;
  }
  EXPECT_EQ(tested, 200);
  // Forced blocks and draws stay undecided; every other won or lost position is proven.
  EXPECT_GT(decided, 40);
}

}  // namespace
