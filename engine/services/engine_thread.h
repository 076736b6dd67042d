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
#include "engine/services/engine_options.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/game_review.h"
#include "engine/services/move_computation.h"
#include "engine/services/reports.h"
#include "engine/services/win_loss_search.h"

// The commands the engine thread runs. The values are those of the codes a command was
// once stored as; a code outside them runs nothing.
enum class EngineCommandCode : int32_t {
  None = 0,
  ComputeMove = 1,
  RandomOpening = 2,  // RandomCount, RandomWanted
  SearchWin = 3,
  SearchLoss = 4,
  EvaluateAll = 6,
  EngineMatch = 8,
  ReviewGame = 11,  // the game review of MoveRecord up to MoveCount (game_review.h)
  Hint = 12,        // the move computation's column for the side to move, reported as a hint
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
  // StopAndWaitEngine, then stores the code with a copy of `options` and resumes the thread.
  // The command reads only that copy, so whatever the caller changes in its options while
  // the command runs (the time per move, the level) reaches the next command, not this one.
  // A command still running after the 3000 ms sees StopSearch, ends, and the thread then
  // runs the new code; a later StopAndWaitEngine withdraws a command that has not begun yet.
  void StartEngine(EngineCommandCode command, const EngineOptions& options);
  // With the program's options (Options), as the window and the command-line tool keep them.
  void StartEngine(EngineCommandCode command) { StartEngine(command, Options); }
  // While the engine plays itself: `options` reach the match's next move, as they would reach
  // the next command (the time panel and the level act from the next move on). Any other
  // command keeps the copy it started with.
  void UpdateOptions(const EngineOptions& options);
  // Serves reports until the thread is idle, without stopping it; a negative timeout waits
  // as long as it takes. Answers whether the thread became idle.
  bool WaitUntilIdle(int32_t timeoutMs);
  bool IsIdle() const;

  // The database readers for 8, 10 and 12 discs (index 0, 1, 2).
  const cDB& Database(int index) const { return *databases_[index]; }

  EngineCommandCode EngineCommand = EngineCommandCode::None;  // kept after the command ends
  int32_t RandomCount = 0;    // EngineCommandCode::RandomOpening: random plies minus one
  int32_t RandomWanted = 0;   // EngineCommandCode::RandomOpening: RandomWants* bits

  // The move computation the thread runs for EngineCommandCode::ComputeMove and inside the match loop.
  // The tests put a scripted one here.
  MoveFunction ComputeMoveFunction = ComputeMove;
  // What the last commands found, kept until the next of the same kind: the move
  // EngineCommandCode::ComputeMove handed to the window (column 0 when it played nothing), the result of
  // EngineCommandCode::SearchWin or EngineCommandCode::SearchLoss, the review of EngineCommandCode::ReviewGame, the column values of
  // EngineCommandCode::EvaluateAll, the value of the opening EngineCommandCode::RandomOpening played (nothing when stopped).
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
  void RunCommand(EngineCommandCode command);
  void RunEngineMatch();
  void Resume();

  ReportSink& sink_;
  EngineOptions pendingOptions_;  // under mutex_: handed over with the command
  bool optionsUpdated_ = false;   // under mutex_: UpdateOptions came after the command's start
  EngineOptions commandOptions_;  // the engine thread's own: what the running command reads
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
