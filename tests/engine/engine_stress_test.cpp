// The engine thread under thousands of random window commands with a fixed seed: moves are
// computed, stopped, forced, taken back and answered; new games start; all moves are
// evaluated and win searches run, each cancelled soon after. Reports are served on this
// thread as the window serves them. Afterwards the thread is idle and the shared position is
// exactly the game record replayed; the sanitizer build adds that nothing leaked or raced.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <random>

#include "../settings/temp_folder.h"
#include "book_settings.h"
#include "engine_flags.h"
#include "engine_thread.h"
#include "game_record.h"
#include "move_computation.h"
#include "move_record.h"
#include "paths.h"
#include "position.h"
#include "transposition_table.h"

namespace {

// The window's sink: a report from the engine thread waits until this thread has run it
// inside ProcessEvents; the engine's moves enter the record through ApplyMove.
class WindowLikeSink : public ReportSink {
 public:
  explicit WindowLikeSink(GameRecord& record) : record_(record) {}

  void Move(int column, int slot) override {
    Post([this, column, slot] {
      ++moves;
      record_.ApplyMove(column, slot);
    });
  }
  void ClearBoard() override { Post([] { ResetGameState(); }); }
  void NewGame() override { Post([] { ResetGameState(); }); }
  void ProcessEvents() override {
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
      auto report = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      report();
      lock.lock();
      ++served_;
      done_.notify_all();
    }
  }

  int moves = 0;

 private:
  void Post(std::function<void()> report) {
    std::unique_lock lock(mutex_);
    queue_.push_back(std::move(report));
    const int ticket = ++posted_;
    done_.wait(lock, [&] { return served_ >= ticket; });
  }

  GameRecord& record_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::deque<std::function<void()>> queue_;
  int posted_ = 0;
  int served_ = 0;
};

// The position the record's moves give when they are played again from the empty board.
struct ReplayedGame {
  int32_t board[BoardSize];
  uint32_t keys[3];
  uint16_t moveCount;
  bool sideToMove;
  bool gameOver;
};

ReplayedGame Replay() {
  int32_t saved[BoardSize];
  std::copy(std::begin(Board), std::end(Board), saved);
  const uint32_t keys[3] = {HashIndexKey, HashKey, MirrorHashKey};
  const uint16_t moveCount = MoveCount;
  const bool sideToMove = SideToMove;
  const bool gameOver = GameOver;

  ResetPosition();
  for (int i = 0; i < moveCount; ++i) {
    const MoveRecordEntry move = MoveRecord[i];
    EXPECT_EQ(move.slot, DropSlot(move.column)) << "move " << i;
    UpdateHashKeys(move.column, move.slot, ColourToMove());
    Cell(move.column, move.slot) = ColourToMove();
    GameOver = GameOver || CompletesFour(move.column, move.slot, ColourToMove());
    SideToMove = !SideToMove;
    ++MoveCount;
  }
  ReplayedGame replayed{{}, {HashIndexKey, HashKey, MirrorHashKey}, MoveCount, SideToMove, GameOver};
  std::copy(std::begin(Board), std::end(Board), replayed.board);

  std::copy(std::begin(saved), std::end(saved), Board);
  HashIndexKey = keys[0], HashKey = keys[1], MirrorHashKey = keys[2];
  MoveCount = moveCount, SideToMove = sideToMove, GameOver = gameOver;
  return replayed;
}

enum class Action { Start, Stop, Force, Answer, TakeBack, NewGame, Evaluate, SearchWin, HumanMove, Count };

}  // namespace

TEST(EngineStress, RandomCommandsLeaveTheThreadIdleAndThePositionEqualToTheRecord) {
  TempFolder folder;  // no books, no databases, learned files of its own
  ProgramFolder = folder.Path().string() + "/";
  ResizeTranspositionTable(18);
  ClearTranspositionTable(false);
  UseBook = false;
  UsePerfectBook = false;
  TimePerMove = 2;  // hundredths: many short computations
  InfiniteTime = false;
  OpponentMode = OpponentKind::PlayerEngine;
  StopSearch = 0;
  MoveNow = 0;
  EngineBusy = 0;

  NullGameView view;
  GameRecord record(view);
  WindowLikeSink sink(record);
  ResetGameState();
  int counts[static_cast<int>(Action::Count)] = {};
  int answers = 0;
  {
    cKorbalt engine(sink);
    std::mt19937 random(20261216);
    const auto stop = [&] { ASSERT_TRUE(engine.StopAndWaitEngine()) << "the engine did not stop"; };
    const auto startable = [] { return !GameOver && MoveCount < MaxMoves; };

    for (int step = 0; step < 3000; ++step) {
      const auto action = static_cast<Action>(random() % static_cast<unsigned>(Action::Count));
      ++counts[static_cast<int>(action)];
      switch (action) {
        case Action::Start:
          if (startable()) engine.StartEngine(CmdComputeMove);
          break;
        case Action::Stop:
          stop();
          break;
        case Action::Answer:  // the engine's move, computed to its end
          stop();
          if (startable()) {
            ++answers;
            engine.StartEngine(CmdComputeMove);
            ASSERT_TRUE(engine.WaitUntilIdle(10000)) << "the engine did not answer";
          }
          break;
        case Action::Force:  // "ziehen" while the engine thinks: its best move so far
          if (EngineBusy.load()) MoveNow = 1;
          stop();
          MoveNow = 0;
          break;
        case Action::TakeBack:
          stop();
          record.miBackClick();
          break;
        case Action::NewGame:
          stop();
          ResetGameState();
          break;
        case Action::Evaluate:
          if (startable()) engine.StartEngine(CmdEvaluateAll);
          engine.WaitUntilIdle(static_cast<int32_t>(random() % 4));
          stop();
          break;
        case Action::SearchWin:
          if (startable()) engine.StartEngine(random() % 2 ? CmdSearchWin : CmdSearchLoss);
          engine.WaitUntilIdle(static_cast<int32_t>(random() % 4));
          stop();
          break;
        case Action::HumanMove: {
          stop();
          const int column = static_cast<int>(random() % 7) + 1;
          const int slot = DropSlot(column);
          if (startable() && slot != 0) {
            UpdateHashKeys(column, slot, ColourToMove());
            record.ApplyMove(column, slot);
          }
          break;
        }
        case Action::Count:
          break;
      }
      if (HasFatalFailure()) return;
      engine.WaitUntilIdle(static_cast<int32_t>(random() % 3));  // the window serves its reports
    }
    stop();
    EXPECT_TRUE(engine.IsIdle());
    EXPECT_EQ(EngineBusy.load(), 0);

    const ReplayedGame replayed = Replay();
    EXPECT_TRUE(std::equal(std::begin(Board), std::end(Board), std::begin(replayed.board)));
    EXPECT_EQ(MoveCount, replayed.moveCount);
    EXPECT_EQ(SideToMove, replayed.sideToMove);
    EXPECT_EQ(GameOver, replayed.gameOver);
    EXPECT_EQ(HashIndexKey, replayed.keys[0]);
    EXPECT_EQ(HashKey, replayed.keys[1]);
    EXPECT_EQ(MirrorHashKey, replayed.keys[2]);
  }
  // The sequence did exercise what it claims to.
  for (const int count : counts) EXPECT_GT(count, 200);
  EXPECT_GE(sink.moves, answers);
  EXPECT_GT(answers, 100);
}
