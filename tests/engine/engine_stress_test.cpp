// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine thread under thousands of random window commands with a fixed seed: moves are
// computed, stopped, forced, taken back and answered; new games start; all moves are
// evaluated and win or loss searches run, each cancelled soon after. Reports are served on
// this thread as the window serves them, so an engine move may arrive in the middle of a take
// back or a stop. Whenever the thread is idle, the shared position is exactly the game record
// played again from the empty board and the window's controls are free; the sanitizer build
// adds that nothing leaked or raced.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"
#include "engine/services/paths.h"
#include "game/game_record.h"
#include "tests/settings/temp_folder.h"

namespace {

// The window's sink: a report from the engine thread waits until this thread has run it,
// either in ProcessEvents (while the window waits for the engine) or in RunEventLoop (the
// window's own event loop, which serves a report as soon as it arrives). The engine's moves
// enter the record through ApplyMove.
class WindowLikeSink : public ReportSink {
 public:
  explicit WindowLikeSink(GameRecord& record) : record_(record) {}

  void Move(int column, int slot) override {
    Post([this, column, slot] {
      ++moves;
      record_.ApplyMove(column);
    });
  }
  void ClearBoard() override {
    Post([] { ResetGameState(); });
  }
  void NewGame() override {
    Post([] { ResetGameState(); });
  }
  void LockControls() override {
    Post([this] { controlsLocked = true; });
  }
  void UnlockControls() override {
    Post([this] { controlsLocked = false; });
  }
  // The busy cursor comes first in every command, before it clears StopSearch: it only
  // changes what the window shows, but it blocks the engine as the window's reports do, and
  // a stop may arrive meanwhile. The other texts and cursors run inline, to keep each stop
  // short (the waiting window serves reports only every few milliseconds).
  void BusyCursor() override {
    Post([] {});
  }

  void ProcessEvents() override {
    std::unique_lock lock(mutex_);
    ServeQueue(lock);
  }

  // Serves reports as they arrive for `ms` milliseconds, or until the engine is idle.
  void RunEventLoop(const cKorbalt& engine, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::unique_lock lock(mutex_);
    while (true) {
      ServeQueue(lock);
      lock.unlock();
      const bool idle = engine.IsIdle();
      lock.lock();
      if (idle || std::chrono::steady_clock::now() >= until) return;
      // A report wakes this at once; the short timeout notices the engine going idle.
      if (queue_.empty()) posted_.wait_for(lock, std::chrono::microseconds(200));
    }
  }

  // Touched only on the test's thread, inside reports.
  int moves = 0;
  bool controlsLocked = false;

 private:
  void Post(std::function<void()> report) {
    std::unique_lock lock(mutex_);
    queue_.push_back(std::move(report));
    const int ticket = ++postedCount_;
    posted_.notify_all();
    served_.wait(lock, [&] { return servedCount_ >= ticket; });
  }

  void ServeQueue(std::unique_lock<std::mutex>& lock) {
    while (!queue_.empty()) {
      auto report = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      report();
      lock.lock();
      ++servedCount_;
      served_.notify_all();
    }
  }

  GameRecord& record_;
  std::mutex mutex_;
  std::condition_variable posted_;
  std::condition_variable served_;
  std::deque<std::function<void()>> queue_;
  int postedCount_ = 0;
  int servedCount_ = 0;
};

// The record's take back stops the engine first, as the window's does.
class EngineStoppingView : public NullGameView {
 public:
  void StopAndWaitEngine() override {
    if (engine) {
      EXPECT_TRUE(engine->StopAndWaitEngine());
    }
  }
  cKorbalt* engine = nullptr;
};

// What the game record says the position is, next to what the shared position holds.
struct GamePosition {
  std::string cells;  // '.', 'y', 'r' per cell, column by column
  uint32_t indexKey, key, mirrorKey;
  uint16_t moveCount;
  bool sideToMove, gameOver;
  bool operator==(const GamePosition&) const = default;
};

std::ostream& operator<<(std::ostream& out, const GamePosition& p) {
  return out << p.cells << " keys " << p.indexKey << '/' << p.key << '/' << p.mirrorKey << " moves " << p.moveCount
             << (p.sideToMove ? " yellow" : " red") << " to move" << (p.gameOver ? ", over" : "");
}

char CellText(int colour) { return colour == Yellow ? 'y' : colour == Red ? 'r' : '.'; }

GamePosition SharedPosition() {
  GamePosition p{"",
                 MainEngine.HashIndexKey,
                 MainEngine.HashKey,
                 MainEngine.MirrorHashKey,
                 MainEngine.MoveCount,
                 MainEngine.SideToMove,
                 MainEngine.GameOver};
  for (int column = 1; column <= 7; ++column)
    for (int slot = 1; slot <= 6; ++slot) p.cells += CellText(MainEngine.Cell(column, slot));
  return p;
}

// The record's first MoveCount moves played from the empty board on a board of its own.
GamePosition RecordedPosition() {
  int cells[8][7] = {};
  GamePosition p{"", InitialHashIndexKey, InitialHashKey, InitialHashKey, MainEngine.MoveCount, true, false};
  for (int i = 0; i < MainEngine.MoveCount; ++i) {
    const MoveRecordEntry move = MainEngine.MoveRecord[i];
    const int colour = i % 2 == 0 ? Yellow : Red;
    int slot = 6;
    while (slot >= 1 && cells[move.column][slot] != 0) --slot;
    EXPECT_EQ(move.slot, slot) << "recorded move " << i + 1 << " does not rest where a disc would";
    if (slot < 1) return p;
    cells[move.column][slot] = colour;
    const int block = colour == Yellow ? 0 : 1;
    p.indexKey ^= HashIndexTable[block][move.column - 1][slot - 1];
    p.key ^= HashLockTable[block][move.column - 1][slot - 1];
    p.mirrorKey ^= HashLockTable[block][7 - move.column][slot - 1];
    p.sideToMove = !p.sideToMove;
  }
  for (int column = 1; column <= 7; ++column)
    for (int slot = 1; slot <= 6; ++slot) p.cells += CellText(cells[column][slot]);
  // Only the last move can have completed a four: the record takes nothing after one.
  if (MainEngine.MoveCount > 0) {
    const MoveRecordEntry last = MainEngine.MoveRecord[MainEngine.MoveCount - 1];
    const int colour = MainEngine.MoveCount % 2 == 1 ? Yellow : Red;
    const auto at = [&](int column, int slot) {
      return column >= 1 && column <= 7 && slot >= 1 && slot <= 6 && cells[column][slot] == colour;
    };
    for (const auto& [dc, ds] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
      int run = 1;
      for (int n = 1; at(last.column + n * dc, last.slot + n * ds); ++n) ++run;
      for (int n = 1; at(last.column - n * dc, last.slot - n * ds); ++n) ++run;
      p.gameOver = p.gameOver || run >= 4;
    }
  }
  return p;
}

enum class Action { Start, Stop, Force, Answer, TakeBack, NewGame, Evaluate, SearchWinOrLoss, HumanMove, Count };

// The settings this test changes, given back to the tests that run after it.
class EngineStress : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramFolder = folder_.Path().string() + "/";  // no books, no databases, learned files of its own
    MainEngine.ResizeTranspositionTable(18);
    MainEngine.ClearTranspositionTable();
    MainEngine.UseBook = false;
    Options.UsePerfectBook = false;
    Options.TimePerMove = 1;  // hundredths: many short computations
    Options.InfiniteTime = false;
    Options.OpponentMode = OpponentKind::PlayerEngine;
    MainEngine.StopSearch = 0;
    Flags.MoveNow = 0;
    Flags.EngineBusy = 0;
    ResetGameState();
  }
  void TearDown() override {
    ProgramFolder = savedFolder_;
    MainEngine.UseBook = savedUseBook_;
    Options.UsePerfectBook = savedUsePerfectBook_;
    Options.TimePerMove = savedTimePerMove_;
    Options.InfiniteTime = savedInfiniteTime_;
    Options.OpponentMode = savedOpponentMode_;
    ResetGameState();
  }

 private:
  TempFolder folder_;
  std::string savedFolder_ = ProgramFolder;
  bool savedUseBook_ = MainEngine.UseBook;
  bool savedUsePerfectBook_ = Options.UsePerfectBook;
  uint32_t savedTimePerMove_ = Options.TimePerMove;
  bool savedInfiniteTime_ = Options.InfiniteTime;
  OpponentKind savedOpponentMode_ = Options.OpponentMode;
};

}  // namespace

TEST_F(EngineStress, RandomCommandsLeaveTheThreadIdleAndThePositionEqualToTheRecord) {
  EngineStoppingView view;
  GameRecord record(view);
  WindowLikeSink sink(record);
  int counts[static_cast<int>(Action::Count)] = {};
  int answers = 0;
  int idleChecks = 0;
  {
    cKorbalt engine(sink);
    view.engine = &engine;
    std::mt19937 random(20261216);
    const auto stop = [&] { ASSERT_TRUE(engine.StopAndWaitEngine()) << "the engine did not stop"; };
    // Read only while the engine is stopped: a running search plays moves on the board.
    const auto startable = [] { return !MainEngine.GameOver && MainEngine.MoveCount < MaxMoves; };

    for (int step = 0; step < 2000; ++step) {
      const auto action = static_cast<Action>(random() % static_cast<unsigned>(Action::Count));
      ++counts[static_cast<int>(action)];
      switch (action) {
        case Action::Start:  // left running into the next command
          stop();
          if (startable()) engine.StartEngine(EngineCommandCode::ComputeMove);
          break;
        case Action::Stop:
          stop();
          break;
        case Action::Answer:  // the engine's move, computed to its end
          stop();
          if (startable()) {
            ++answers;
            engine.StartEngine(EngineCommandCode::ComputeMove);
            sink.RunEventLoop(engine, 10000);
            ASSERT_TRUE(engine.IsIdle()) << "the engine did not answer";
          }
          break;
        case Action::Force:  // "ziehen" while the engine thinks: its best move so far
          if (Flags.EngineBusy.load()) {
            MainEngine.StopSearch = 1;
            Flags.MoveNow = 1;
          }
          stop();
          Flags.MoveNow = 0;
          break;
        case Action::TakeBack:
          record.TakeBack();
          break;
        case Action::NewGame:
          stop();
          ResetGameState();
          break;
        case Action::Evaluate:
          stop();
          if (startable()) engine.StartEngine(EngineCommandCode::EvaluateAll);
          sink.RunEventLoop(engine, static_cast<int>(random() % 4));
          stop();
          break;
        case Action::SearchWinOrLoss:
          stop();
          if (startable()) engine.StartEngine(random() % 2 ? EngineCommandCode::SearchWin : EngineCommandCode::SearchLoss);
          sink.RunEventLoop(engine, static_cast<int>(random() % 4));
          stop();
          break;
        case Action::HumanMove: {
          stop();
          const int column = static_cast<int>(random() % 7) + 1;
          const int slot = DropSlot(column);
          if (startable() && slot != 0) {
            record.ApplyMove(column);
          }
          break;
        }
        case Action::Count:
          break;
      }
      if (HasFatalFailure()) return;
      // The window serves reports between commands; an idle engine has handed everything back.
      sink.RunEventLoop(engine, static_cast<int>(random() % 3));
      if (engine.IsIdle()) {
        ++idleChecks;
        ASSERT_EQ(SharedPosition(), RecordedPosition()) << "step " << step;
        ASSERT_EQ(Flags.EngineBusy.load(), 0) << "step " << step;
        ASSERT_FALSE(sink.controlsLocked) << "step " << step;
      }
    }
    stop();
    EXPECT_TRUE(engine.IsIdle());
    EXPECT_EQ(Flags.EngineBusy.load(), 0);
    EXPECT_EQ(SharedPosition(), RecordedPosition());
    view.engine = nullptr;
  }
  // The sequence did exercise what it claims to.
  for (const int count : counts) EXPECT_GT(count, 150);
  EXPECT_GT(answers, 100);
  EXPECT_GE(sink.moves, answers);
  EXPECT_GT(idleChecks, 1500);
}
