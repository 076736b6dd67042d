// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/engine_thread.h"
#include "engine/services/engine_options.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_flags.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "engine/services/status_text.h"
#include "engine/services/win_loss_search.h"
#include "game/game_record.h"
#include "tests/settings/temp_folder.h"

namespace {

// Behaves like the window's sink: a report from the engine thread is queued for the waiting
// side and the engine blocks until ProcessEvents has run it.
class QueuedSink : public ReportSink {
 public:
  void Move(int column, int slot) override {
    Post([=, this] { moves.push_back({column, slot}); });
  }
  void ClearBoard() override {}
  void NewGame() override {}
  void Status(const std::string& text) override {
    Post([=, this] { statuses.push_back(text); });
  }
  void ProcessEvents() override {
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
      auto report = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      report();
      servedOn.push_back(std::this_thread::get_id());
      lock.lock();
      ++served_;
      done_.notify_all();
    }
  }

  std::vector<std::pair<int, int>> moves;
  std::vector<std::string> statuses;
  std::vector<std::thread::id> servedOn;

 private:
  void Post(std::function<void()> report) {
    std::unique_lock lock(mutex_);
    queue_.push_back(std::move(report));
    const int ticket = ++posted_;
    done_.wait(lock, [&] { return served_ >= ticket; });
  }

  std::mutex mutex_;
  std::condition_variable done_;
  std::deque<std::function<void()>> queue_;
  int posted_ = 0;
  int served_ = 0;
};

class InlineSink : public ReportSink {
 public:
  void Move(int column, int slot) override { moves.push_back({column, slot}); }
  void ClearBoard() override {}
  void NewGame() override {}
  std::vector<std::pair<int, int>> moves;
};

// The scripted commands talk to the test through these.
std::atomic<int> Runs{0};
std::atomic<bool> Release{false};

std::atomic<int> Started{0};
std::atomic<int> LastRun{-1};

// Like the real commands, each clears StopSearch as it begins.
ComputedMove CountRun(const EngineOptions&) {
  MainEngine.StopSearch = 0;
  ++Runs;
  LastRun = Started.load();
  return {};
}
ComputedMove RunUntilStopped(const EngineOptions&) {
  MainEngine.StopSearch = 0;
  ++Runs;
  while (!MainEngine.StopSearch.load()) std::this_thread::yield();
  return {};
}
ComputedMove IgnoreStopUntilReleased(const EngineOptions&) {
  MainEngine.StopSearch = 0;
  ++Runs;
  while (!Release.load()) std::this_thread::yield();
  return {};
}
ComputedMove ReportUntilStopped(const EngineOptions&) {
  MainEngine.StopSearch = 0;
  ++Runs;
  for (int n = 1; !MainEngine.StopSearch.load(); ++n) ReportMove(n % 7 + 1, 6);
  return {};
}
ComputedMove SetStatusFromEngine(const EngineOptions&) {
  SetStatusText("status from the engine");
  return {};
}

class EngineThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runs = 0;
    Started = 0;
    LastRun = -1;
    Release = false;
    MainEngine.StopSearch = 0;
  }
};

TEST_F(EngineThreadTest, RunsComputeMoveOnceAndIdlesForUnknownCodes) {
  InlineSink sink;
  cKorbalt engine(sink);
  engine.ComputeMoveFunction = CountRun;
  EXPECT_TRUE(engine.IsIdle());
  for (int code : {0, 5, 7, 9, int(EngineCommandCode::ComputeMove), int(EngineCommandCode::ComputeMove)}) {
    engine.StartEngine(static_cast<EngineCommandCode>(code));
    ASSERT_TRUE(engine.WaitUntilIdle(2000)) << "code " << code;
    EXPECT_EQ(int(engine.EngineCommand), code);
  }
  EXPECT_EQ(Runs, 2);
}

// Starts in quick succession may withdraw commands that had not begun, but the last one
// always runs, and no command runs twice.
TEST_F(EngineThreadTest, TheLastOfManyStartsAlwaysRuns) {
  InlineSink sink;
  cKorbalt engine(sink);
  engine.ComputeMoveFunction = CountRun;
  for (int i = 0; i < 300; ++i) {
    Started = i;
    engine.StartEngine(EngineCommandCode::ComputeMove);
  }
  ASSERT_TRUE(engine.WaitUntilIdle(2000));
  EXPECT_EQ(LastRun, 299);
  EXPECT_GE(Runs, 1);
  EXPECT_LE(Runs, 300);
}

// The stop wait runs out while the old command ignores StopSearch, so the new command
// arrives while the thread is still busy. It must run once the old one ends (a resume is
// never lost), unless a later stop withdraws it before it has begun.
TEST_F(EngineThreadTest, ACommandQueuedBehindABusyOneRunsUnlessAStopWithdrawsIt) {
  for (const bool stopAgain : {false, true}) {
    Runs = 0;
    Release = false;
    InlineSink sink;
    cKorbalt engine(sink);
    engine.StopWaitLimitMs = 30;
    engine.ComputeMoveFunction = IgnoreStopUntilReleased;
    engine.StartEngine(EngineCommandCode::ComputeMove);
    while (Runs == 0) std::this_thread::yield();

    engine.StartEngine(EngineCommandCode::ComputeMove);  // waits 30 ms in vain, then queues the command
    EXPECT_FALSE(engine.IsIdle());
    if (stopAgain) {
      EXPECT_FALSE(engine.StopAndWaitEngine());
    }
    Release = true;
    ASSERT_TRUE(engine.WaitUntilIdle(2000));
    EXPECT_EQ(Runs, stopAgain ? 1 : 2) << (stopAgain ? "stopped again" : "not stopped");
  }
}

TEST_F(EngineThreadTest, StopEndsARunningCommand) {
  InlineSink sink;
  cKorbalt engine(sink);
  engine.ComputeMoveFunction = RunUntilStopped;
  engine.StartEngine(EngineCommandCode::ComputeMove);
  EXPECT_FALSE(engine.WaitUntilIdle(50));
  EXPECT_TRUE(engine.StopAndWaitEngine());
  EXPECT_EQ(Runs, 1);
}

// The engine blocks inside a report until the waiting side serves it; a wait that did not
// serve reports would run into its 3000 ms limit.
TEST_F(EngineThreadTest, StopAndWaitServesPendingReportsOnTheWaitingThread) {
  QueuedSink sink;
  cKorbalt engine(sink);
  engine.ComputeMoveFunction = ReportUntilStopped;
  engine.StartEngine(EngineCommandCode::ComputeMove);
  while (Runs == 0) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));

  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(engine.StopAndWaitEngine());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  EXPECT_FALSE(sink.moves.empty());
  for (std::thread::id id : sink.servedOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(EngineThreadTest, StatusTextsOfTheEngineThreadBecomeReports) {
  QueuedSink sink;
  cKorbalt engine(sink);
  engine.ComputeMoveFunction = SetStatusFromEngine;
  engine.StartEngine(EngineCommandCode::ComputeMove);
  ASSERT_TRUE(engine.WaitUntilIdle(2000));
  EXPECT_EQ(sink.statuses, std::vector<std::string>{"status from the engine"});
}

TEST_F(EngineThreadTest, ShutdownEndsAnIdleOrARunningThread) {
  {
    InlineSink sink;
    cKorbalt engine(sink);
  }
  {
    InlineSink sink;
    cKorbalt engine(sink);
    engine.ComputeMoveFunction = RunUntilStopped;
    engine.StartEngine(EngineCommandCode::ComputeMove);
    while (Runs == 0) std::this_thread::yield();
  }
  EXPECT_EQ(Runs, 1);
}

// ---- A stop that arrives as a command begins ---------------------------------------------

// Holds the engine thread in the first busy-cursor report of a command, after the thread has
// taken the command and before the command clears StopSearch, until the stop has arrived.
class StopAtStartSink : public InlineSink {
 public:
  void BusyCursor() override {
    if (reached.exchange(true)) return;
    while (!Flags.StopRequested.load()) std::this_thread::yield();
  }
  std::atomic<bool> reached{false};
};

// The real commands on the empty board, with nothing to lean on, would run for minutes: the
// stop must end each of them at once, without a move.
TEST_F(EngineThreadTest, AStopBeforeTheCommandClearsStopSearchEndsIt) {
  TempFolder folder;  // no books, no databases
  ProgramFolder = folder.Path().string() + "/";
  MainEngine.ResizeTranspositionTable(16);
  MainEngine.UseBook = false;
  Options.UsePerfectBook = false;
  Options.UseUserBook = false;
  Options.InfiniteTime = true;
  Options.AnalysisUserBook = false;
  for (EngineCommandCode command :
       {EngineCommandCode::ComputeMove, EngineCommandCode::SearchWin, EngineCommandCode::EvaluateAll}) {
    SCOPED_TRACE(int(command));
    ResetGameState();
    StopAtStartSink sink;
    cKorbalt engine(sink);
    engine.StopWaitLimitMs = 1000;
    engine.StartEngine(command);
    while (!sink.reached) std::this_thread::yield();
    EXPECT_TRUE(engine.StopAndWaitEngine()) << "the command ran on";
    EXPECT_TRUE(sink.moves.empty());
  }
  Options.InfiniteTime = false;
  MainEngine.UseBook = Options.UsePerfectBook = Options.UseUserBook = Options.AnalysisUserBook = true;
  ResetGameState();
}

// ---- Options changed while a command runs ------------------------------------------------

// The time panel writes the time per move whenever the user edits it, also while the engine
// thinks. The running move keeps the time it was started with: had it read the window's
// options, "unendlich" here would let it search on without end (and the two threads would
// race on the option).
TEST_F(EngineThreadTest, TheTimePerMoveChangedDuringASearchIsTheNextMovesTime) {
  TempFolder folder;  // no books, no databases: the search runs until its time is up
  ProgramFolder = folder.Path().string() + "/";
  MainEngine.ResizeTranspositionTable(16);
  MainEngine.UseBook = false;
  const EngineOptions saved = Options;
  Options.UsePerfectBook = Options.UseUserBook = Options.LearnPositions = Options.ProvenPlay = false;
  Options.InfiniteTime = false;
  Options.TimePerMove = 30;  // 0.3 s
  ResetGameState();
  QueuedSink sink;  // the engine waits for each report until this thread serves it, as with the window
  cKorbalt engine(sink);
  engine.StartEngine(EngineCommandCode::ComputeMove);
  bool idle = false;
  for (uint32_t edit = 1; !idle && edit <= 2000; ++edit) {
    Options.TimePerMove = 30 + edit;
    Options.InfiniteTime = edit % 2 == 0;
    idle = engine.WaitUntilIdle(5);
  }
  EXPECT_TRUE(idle) << "the move did not keep its 0.3 s";
  EXPECT_EQ(sink.moves.size(), 1u);
  EXPECT_LT(engine.MoveResult.ms, 5000);
  Options = saved;
  MainEngine.UseBook = true;
  ResetGameState();
}

// ---- The engine-against-engine loop ---------------------------------------------------

// A console-like window: plays the reported moves through the game record in the match
// mode, counts the games and stops the match (as choosing another opponent mode would)
// after `stopAfterGames`.
class MatchSink : public ReportSink, public NullGameView {
 public:
  explicit MatchSink(int stopAfterGames) : stopAfterGames_(stopAfterGames) {}
  void Move(int column, int slot) override {
    ++moves;
    record_.ApplyMove(column);
    if (MainEngine.GameOver || MainEngine.MoveCount == 42) {
      finishedGames.push_back(MainEngine.GameOver ? (MainEngine.SideToMove ? '-' : '+') : '=');
      if (static_cast<int>(finishedGames.size()) == stopAfterGames_) MainEngine.StopSearch = 1;
    }
  }
  void ClearBoard() override { ResetGameState(); }
  void NewGame() override {
    ++newGames;
    ResetGameState();
    MainEngine.StopSearch = 1;  // as the window's New-game action does
  }
  bool IsEngineMatchMode() const override { return true; }

  int moves = 0;
  int newGames = 0;
  std::vector<char> finishedGames;

 private:
  GameRecord record_{*this};
  int stopAfterGames_;
};

// Yellow plays column 1, red column 2: yellow wins with its fourth disc, the seventh move.
ComputedMove YellowLeftRedNextToIt(const EngineOptions&) {
  const int column = MainEngine.SideToMove ? 1 : 2;
  ReportMove(column, DropSlot(column));
  return {};
}

ComputedMove PlayNothing(const EngineOptions&) { return {}; }

TEST_F(EngineThreadTest, MatchPlaysGameAfterGameUntilStopped) {
  ResetGameState();
  MatchSink sink(/*stopAfterGames=*/2);
  cKorbalt engine(sink);
  engine.ComputeMoveFunction = YellowLeftRedNextToIt;
  engine.MatchPauseMs = 0;
  engine.StartEngine(EngineCommandCode::EngineMatch);
  ASSERT_TRUE(engine.WaitUntilIdle(5000));

  EXPECT_EQ(sink.finishedGames, (std::vector<char>{'+', '+'}));
  EXPECT_EQ(sink.newGames, 1);  // the stop after the second game starts no third one
  EXPECT_EQ(sink.moves, 14);
  EXPECT_EQ(MainEngine.HashKey, [] {
    uint32_t key = InitialHashKey;
    for (int slot = 6; slot >= 3; --slot) key ^= HashLockTable[0][0][slot - 1];
    for (int slot = 6; slot >= 4; --slot) key ^= HashLockTable[1][1][slot - 1];
    return key;
  }()) << "the keys follow the second game's moves";
  ResetGameState();
}

// The time per move each move of the match was given.
std::vector<uint32_t> matchMoveTimes;

ComputedMove YellowLeftRedNextToItTimed(const EngineOptions& options) {
  matchMoveTimes.push_back(options.TimePerMove);
  return YellowLeftRedNextToIt(options);
}

// The engine plays itself in one long command, but each of its moves is a computation of its
// own: a time per move (or a level) set during the match holds from the next move on, while
// the move in progress keeps its copy.
TEST_F(EngineThreadTest, AMatchTakesTheOptionsChangedDuringItFromTheNextMove) {
  ResetGameState();
  matchMoveTimes.clear();
  struct EditingSink : MatchSink {
    using MatchSink::MatchSink;
    void Move(int column, int slot) override {
      MatchSink::Move(column, slot);
      if (moves == 3) {
        EngineOptions edited = Options;
        edited.TimePerMove = 777;
        engine->UpdateOptions(edited);
      }
    }
    cKorbalt* engine = nullptr;
  } sink(/*stopAfterGames=*/1);
  cKorbalt engine(sink);
  sink.engine = &engine;
  engine.ComputeMoveFunction = YellowLeftRedNextToItTimed;
  EngineOptions started = Options;
  started.TimePerMove = 100;
  engine.StartEngine(EngineCommandCode::EngineMatch, started);
  ASSERT_TRUE(engine.WaitUntilIdle(5000));
  EXPECT_EQ(matchMoveTimes, (std::vector<uint32_t>{100, 100, 100, 777, 777, 777, 777}));
  ResetGameState();
}

TEST_F(EngineThreadTest, MatchEndsWhenAComputationPlaysNothing) {
  ResetGameState();
  MatchSink sink(/*stopAfterGames=*/0);
  cKorbalt engine(sink);
  engine.ComputeMoveFunction = PlayNothing;
  engine.StartEngine(EngineCommandCode::EngineMatch);
  EXPECT_TRUE(engine.WaitUntilIdle(2000));
  EXPECT_EQ(sink.moves, 0);
}

}  // namespace
