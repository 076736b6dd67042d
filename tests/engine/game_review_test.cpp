// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/game_review.h"
#include "engine/services/engine_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_thread.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"
#include "engine/services/paths.h"
#include "engine/solver/position_code.h"
#include "engine/solver/solver.h"
#include "game/game_record.h"
#include "tests/settings/temp_folder.h"
#include "tests/support/engine_position.h"

namespace {

const std::string ShippedData = std::string(KORBALT_SOURCE_DIR) + "/data/";

// The shipped position databases, opened once for the whole suite: the review and the judge
// both take them as known results, so that the positions near the start cost milliseconds.
std::unique_ptr<cDB> ShippedDatabases[3];

int JudgeLookup(const void*, const solver::Bitboard& board) {
  const uint64_t code = solver::PositionCodeOf(board);
  const int value = ShippedDatabases[(board.plies - 8) / 2]->Probe(code, solver::MirrorCode(code));
  if (value == NoValue || value == -NoValue) return solver::KnownResults::Unknown;
  return (value > 0) - (value < 0);
}

// The judge: the exact solver with a table of its own, asked about every position afresh and
// in the order of the game, so it shares nothing with the review's backward walk.
class Judge {
 public:
  Judge() {
    known_.discs = (uint64_t{1} << 8) | (uint64_t{1} << 10) | (uint64_t{1} << 12);
    known_.lookup = JudgeLookup;
    solver_.SetKnownResults(&known_);
  }

  // The exact score (the public test sets' convention) of the game `moves`, which must not
  // be over.
  int Score(const std::string& moves) {
    solver::Bitboard board;
    EXPECT_TRUE(solver::ParseMoves(moves, board)) << moves;
    return solver_.Score(board);
  }
  // +1 won, 0 drawn, -1 lost for the side to move.
  int Outcome(const std::string& moves) {
    solver::Bitboard board;
    EXPECT_TRUE(solver::ParseMoves(moves, board)) << moves;
    if (board.CanWinAtOnce()) return 1;
    return static_cast<int>(solver_.Solve(board));
  }
  // The outcome of playing `column` (1..7) after `moves`, for the mover.
  int MoveOutcome(const std::string& moves, int column) {
    solver::Bitboard board;
    EXPECT_TRUE(solver::ParseMoves(moves, board));
    if (board.CompletesFour(column - 1)) return 1;
    return -Outcome(moves + char('0' + column));
  }

 private:
  solver::TranspositionTable table_{22};
  solver::Solver solver_{table_};
  solver::KnownResults known_;
};

// The search value of an exact score for the side to move of a position with `discs` discs:
// the mover's discs so far are discs / 2, the opponent's the rest, and the winner's
// (22 - |score|)-th disc completes the four.
int ValueOfScore(int score, int discs) {
  if (score == 0) return 0;
  const int moverDiscs = discs / 2;
  const int opponentDiscs = discs - moverDiscs;
  const int winnersDisc = 22 - std::abs(score);
  const int plies = score > 0 ? 2 * (winnersDisc - moverDiscs) - 1 : 2 * (winnersDisc - opponentDiscs);
  return score > 0 ? WinValue - plies : -(WinValue - plies);
}

// Plays the game into the shared position and the game record, as the window does.
std::string SetUpGame(const std::string& moves) {
  ResetGameState();
  NullGameView view;
  GameRecord record(view);
  for (const char digit : moves) {
    const int column = digit - '0';
    const int slot = DropSlot(column);
    if (slot == 0 || MainEngine.GameOver) return "cannot play " + std::string(1, digit);
    record.ApplyMove(column);
  }
  MainEngine.StopSearch = 0;
  return "";
}

bool HasDistance(int value) { return std::abs(value) > 950; }

int Sign(int value) { return (value > 0) - (value < 0); }

class GameReviewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int i = 0; i < 3; ++i) ShippedDatabases[i] = std::make_unique<cDB>(i, ShippedData);
  }
  static void TearDownTestSuite() {
    for (auto& database : ShippedDatabases) database.reset();
  }

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      if (!ShippedDatabases[i]->IsAvailable()) GTEST_SKIP() << "data/books/book." << 8 + 2 * i << " is missing";
      PositionDatabase[i] = ShippedDatabases[i].get();
    }
    exact::ForgetResults();  // nothing learnt with other databases
    MainEngine.StopSearch = 0;
  }
  void TearDown() override {
    for (auto& database : PositionDatabase) database = nullptr;
  }

  // Every value the review gives, checked against the judge: the position before each move,
  // the move's own value, the mistake mark and the better columns.
  void ExpectJudged(const GameReview& review) {
    SCOPED_TRACE(review.moves);
    ASSERT_FALSE(review.cancelled);
    ASSERT_EQ(review.plies.size(), review.moves.size());
    for (const ReviewedMove& move : review.plies) {
      SCOPED_TRACE("ply " + std::to_string(move.ply));
      const std::string before = review.moves.substr(0, move.ply - 1);
      const int discs = move.ply - 1;
      ASSERT_EQ(move.column, review.moves[move.ply - 1] - '0');
      ASSERT_NE(VerdictOf(move.before), Verdict::Undecided);
      ASSERT_NE(VerdictOf(move.after), Verdict::Undecided);
      if (HasDistance(move.before)) {
        EXPECT_EQ(move.before, ValueOfScore(judge_.Score(before), discs));
      } else {
        EXPECT_EQ(Sign(move.before), judge_.Outcome(before));
      }
      const std::string after = before + char('0' + move.column);
      solver::Bitboard board;
      ASSERT_TRUE(solver::ParseMoves(before, board));
      const bool wins = board.CompletesFour(move.column - 1);
      if (wins) {
        EXPECT_EQ(move.after, WinValue - 1);
      } else if (HasDistance(move.after)) {
        EXPECT_EQ(move.after, ValueOfScore(-judge_.Score(after), discs));
      } else {
        EXPECT_EQ(Sign(move.after), judge_.MoveOutcome(before, move.column));
      }
      EXPECT_EQ(move.mistake, Sign(move.after) < Sign(move.before));
      if (!move.mistake) {
        EXPECT_EQ(move.better, 0);
        continue;
      }
      EXPECT_TRUE(move.betterKnown);
      for (int column = 1; column <= 7; ++column) {
        const bool keeps = column != move.column && board.CanPlay(column - 1) &&
                           judge_.MoveOutcome(before, column) == Sign(move.before);
        EXPECT_EQ(move.Better(column), keeps) << "column " << column;
      }
    }
  }

  Judge judge_;
};

// Games built for the review: every move that threw the value away, with the columns that
// would have kept it. In each game the columns 3 and 5 are the winning replies to the six
// discs of the centre column, and 3 is red's only draw after yellow's 2.
struct Mistake {
  int ply;
  Verdict before;
  Verdict after;
  std::vector<int> better;
};

struct BuiltGame {
  const char* name;
  std::string moves;
  std::vector<Mistake> mistakes;
};

const BuiltGame BuiltGames[] = {
    {"a won game thrown away at ply 7, then drawn on",
     "44444423333332125555",
     {{7, Verdict::Won, Verdict::Drawn, {3, 5}}}},
    {"the draw lost by red's move 8, yellow wins with four",
     "444444213333335",
     {{7, Verdict::Won, Verdict::Drawn, {3, 5}}, {8, Verdict::Drawn, Verdict::Lost, {3}}}},
    {"a game without a mistake, won with four at ply 19", "4444443333335555552", {}},
    {"the first move beside the centre", "3", {{1, Verdict::Won, Verdict::Drawn, {4}}}},
    {"the first move at the edge", "1", {{1, Verdict::Won, Verdict::Lost, {4}}}},
};

TEST_F(GameReviewTest, FindsEveryMoveThatThrewTheValueAway) {
  for (const BuiltGame& game : BuiltGames) {
    SCOPED_TRACE(game.name);
    const GameReview review = ReviewMoves(game.moves);
    ExpectJudged(review);
    size_t next = 0;
    for (const ReviewedMove& move : review.plies) {
      const bool expected = next < game.mistakes.size() && game.mistakes[next].ply == move.ply;
      EXPECT_EQ(move.mistake, expected) << "ply " << move.ply;
      if (!expected) continue;
      const Mistake& mistake = game.mistakes[next++];
      EXPECT_EQ(VerdictOf(move.before), mistake.before) << "ply " << move.ply;
      EXPECT_EQ(VerdictOf(move.after), mistake.after) << "ply " << move.ply;
      uint8_t better = 0;
      for (int column : mistake.better) better |= uint8_t(1u << (column - 1));
      EXPECT_EQ(move.better, better) << "ply " << move.ply;
    }
  }
}

// Positions from 12 discs on get their exact distance; a won game ends with the winner's
// four, which is a win at once, and a move that lets the opponent complete four loses at ply 2.
TEST_F(GameReviewTest, GivesDistancesFromTwelveDiscsAndTheFourAtTheEnd) {
  const GameReview review = ReviewMoves("4444443333335555552");
  ASSERT_EQ(review.plies.size(), 19u);
  for (const ReviewedMove& move : review.plies) {
    EXPECT_EQ(HasDistance(move.before), move.ply - 1 >= 12 || move.before == WinValue - 1) << move.ply;
  }
  EXPECT_EQ(review.plies[18].after, WinValue - 1);     // yellow's four
  EXPECT_EQ(review.plies[17].after, -(WinValue - 2));  // red left it open
  EXPECT_EQ(review.positions.back(), -WinValue);       // red to move, the game is over
}

// The engine command: progress after every position, the list with every report, and a
// stop that leaves the positions not yet reached undecided; the controls come back.
class ReviewSink : public RecordingSink {
 public:
  std::vector<int> decided;  // per review report
  int stopAt = -1;           // positions decided when the window presses cancel

  void Review(const GameReview& review) override {
    decided.push_back(review.decided);
    if (review.decided == stopAt) MainEngine.StopSearch = 1;
  }
};

// The positions of a game are spread over the analysis threads, and with more than one they
// finish in the order the threads happen to get the processor: a stop after three decided
// positions may leave the 16th decided and the 18th not. Which positions a stop leaves decided
// is therefore checked with one analysis thread, where they are decided strictly from the end
// of the game; with two threads only how many, since that alone does not depend on scheduling.
TEST_F(GameReviewTest, TheCommandReportsEachPositionAndAStopLeavesTheRestUndecided) {
  const std::string game = "4444443333335555552";
  const int positions = static_cast<int>(game.size()) + 1;
  const int savedThreads = Options.AnalysisThreads;
  for (const int threads : {1, 2}) {
    Options.AnalysisThreads = threads;
    for (const int stopAt : {-1, 3}) {
      SCOPED_TRACE(testing::Message() << threads << " threads, stop at " << stopAt);
      ReviewSink sink;
      sink.stopAt = stopAt;
      cKorbalt engine(sink);
      for (int i = 0; i < 3; ++i) PositionDatabase[i] = ShippedDatabases[i].get();
      ASSERT_EQ(SetUpGame(game), "");
      engine.StartEngine(EngineCommandCode::ReviewGame);
      ASSERT_TRUE(engine.WaitUntilIdle(60000));

      const GameReview& review = engine.ReviewResult;
      EXPECT_EQ(review.moves, game);
      const int reached = stopAt < 0 ? positions : stopAt;
      EXPECT_EQ(review.decided, reached);
      EXPECT_EQ(review.cancelled, stopAt >= 0);
      const auto undecided = [](int value) { return VerdictOf(value) == Verdict::Undecided; };
      EXPECT_EQ(std::count_if(review.positions.begin(), review.positions.end(), undecided), positions - reached);
      if (threads == 1) {
        for (int k = 0; k < positions; ++k)
          EXPECT_EQ(undecided(review.positions[k]), k < positions - reached) << "position " << k;
      }
      // Every decided position was reported, with its progress text, the last one twice (at the end).
      ASSERT_GE(sink.decided.size(), size_t(reached) + 1);
      for (int k = 0; k <= reached; ++k) EXPECT_EQ(sink.decided[k], k);
      EXPECT_NE(std::find(sink.statuses.begin(), sink.statuses.end(),
                          "Stellung " + std::to_string(reached) + " von " + std::to_string(positions)),
                sink.statuses.end());
      EXPECT_EQ(sink.statuses.back(), stopAt < 0 ? "fertig" : "abgebrochen");
      EXPECT_EQ(sink.locks, 1);
      EXPECT_EQ(sink.unlocks, 1);
      EXPECT_EQ(Flags.EngineBusy.load(), 0);
      EXPECT_EQ(MainEngine.StopSearch.load(), 0);
    }
  }
  Options.AnalysisThreads = savedThreads;
}

// The engine against a player of random columns: every value the review gives agrees with
// the judge, for games the engine wins quickly and for the random player's lucky ones.
TEST_F(GameReviewTest, AgreesWithTheExactSolverOnGamesOfTheEngineAgainstRandomColumns) {
  // The engine learns what it proves: into a folder of the test's own.
  TempFolder folder;
  ProgramFolder = folder.Path().string() + "/";
  MainEngine.ResizeTranspositionTable(20);
  const bool savedUseBook = MainEngine.UseBook;
  MainEngine.UseBook = true;
  Options.InfiniteTime = false;
  Options.TimePerMove = 5;
  RecordingSink sink;
  SetReportSink(&sink);
  std::mt19937 random(20261216);
  int mistakes = 0;
  for (int game = 0; game < 20; ++game) {
    const bool engineYellow = game % 2 == 0;
    std::string moves;
    SetPosition(moves);
    MainEngine.GameOver = false;
    while (true) {
      solver::Bitboard board;
      ASSERT_TRUE(solver::ParseMoves(moves, board));
      if (board.plies == solver::Cells || solver::HasFour(board.Opponent())) break;
      int column = 0;
      if ((board.plies % 2 == 0) == engineYellow) {
        MainEngine.ClearTranspositionTable();
        MainEngine.StopSearch = 0;
        column = ComputeMove(Options).column;
      } else {
        do column = 1 + static_cast<int>(random() % 7);
        while (!board.CanPlay(column - 1));
      }
      ASSERT_GE(column, 1);
      moves += char('0' + column);
      SetPosition(moves);
    }
    const GameReview review = ReviewMoves(moves);
    ExpectJudged(review);
    for (const ReviewedMove& move : review.plies) mistakes += move.mistake;
  }
  SetReportSink(nullptr);
  MainEngine.UseBook = savedUseBook;
  ProgramFolder.clear();
  EXPECT_GT(mistakes, 0);  // the random player throws games away: the games test the mistakes
}

}  // namespace
