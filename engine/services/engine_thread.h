// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine thread cKorbalt: it sleeps until the window gives it a command, runs that one
// command to its end and sleeps again. While it runs it talks to the window only through
// reports (reports.h).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/services/engine_clock.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/game_review.h"
#include "engine/services/move_computation.h"
#include "engine/services/reports.h"
#include "engine/services/win_loss_search.h"

// The codes of EngineCommand; any other code runs nothing.
enum EngineCommandCode : int32_t {
  CmdComputeMove = 1,
  CmdRandomOpening = 2,  // RandomCount, RandomWanted
  CmdSearchWin = 3,
  CmdSearchLoss = 4,
  CmdEvaluateAll = 6,
  CmdEngineMatch = 8,
  CmdReviewGame = 11,  // the game review of MoveRecord up to MoveCount (game_review.h)
  CmdHint = 12,        // the move computation's column for the side to move, reported as a hint
};

// Bits of RandomWanted.
constexpr int32_t RandomWantsWin = 2;
constexpr int32_t RandomWantsLoss = 4;
constexpr int32_t RandomWantsDraw = 8;

class cDB;
class ExactScoreDatabase;

class cKorbalt {
 public:
  // Opens the three position databases of ProgramFolder (books/book.8, .10, .12), creates
  // the thread idle and installs `sink` for the reports; the sink must outlive the engine.
  explicit cKorbalt(ReportSink& sink);
  // Stops a running command (waiting as StopAndWaitEngine does), ends the thread and joins it.
  ~cKorbalt();
  cKorbalt(const cKorbalt&) = delete;
  cKorbalt& operator=(const cKorbalt&) = delete;

  // Window side. StopAndWaitEngine sets StopSearch and serves reports until the thread is idle,
  // for at most 3000 ms; it answers whether the thread became idle.
  bool StopAndWaitEngine();
  // StopAndWaitEngine, then stores the code and resumes the thread. A command still running
  // after the 3000 ms sees StopSearch, ends, and the thread then runs the new code; a later
  // StopAndWaitEngine withdraws a command that has not begun yet.
  void StartEngine(int32_t command);
  // Serves reports until the thread is idle, without stopping it; a negative timeout waits
  // as long as it takes. Answers whether the thread became idle.
  bool WaitUntilIdle(int32_t timeoutMs);
  bool IsIdle() const;

  // The database readers for 8, 10 and 12 discs (index 0, 1, 2).
  const cDB& Database(int index) const { return *databases_[index]; }

  int32_t EngineCommand = 0;  // kept after the command ends
  int32_t RandomCount = 0;    // CmdRandomOpening: random plies minus one
  int32_t RandomWanted = 0;   // CmdRandomOpening: RandomWants* bits

  // The move computation the thread runs for CmdComputeMove and inside the match loop.
  // The tests put a scripted one here.
  MoveFunction ComputeMoveFunction = ComputeMove;
  // What the last commands found, kept until the next of the same kind: the move
  // CmdComputeMove handed to the window (column 0 when it played nothing), the result of
  // CmdSearchWin or CmdSearchLoss, the review of CmdReviewGame, the column values of
  // CmdEvaluateAll, the value of the opening CmdRandomOpening played (nothing when stopped).
  ComputedMove MoveResult;
  ComputedMove HintResult;  // the last hint: what the move computation would have played
  WinLossResult SearchResult;
  GameReview ReviewResult;
  ColumnValues EvaluationResult;
  std::optional<int> OpeningResult;
  // Milliseconds the match loop waits after a finished game before it starts the next.
  int32_t MatchPauseMs = 1000;
  // Longest wait of StopAndWaitEngine.
  int32_t StopWaitLimitMs = 3000;

 private:
  void ThreadMain();
  void RunCommand(int32_t command);
  void RunEngineMatch();
  void Resume();

  ReportSink& sink_;
  std::unique_ptr<cDB> databases_[3];
  std::unique_ptr<ExactScoreDatabase> exactScores_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;   // the thread waits here for a resume or termination
  std::condition_variable idled_;  // the window side waits here for the thread to go idle
  bool resumePending_ = false;
  bool terminate_ = false;
  bool running_ = false;
  bool idle_ = true;
  std::thread thread_;
};
