// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/engine_thread.h"

#include <chrono>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/exact_scores.h"
#include "engine/services/game_review.h"
#include "engine/services/hint.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "engine/services/random_opening.h"
#include "engine/services/status_text.h"
#include "engine/services/win_loss_search.h"

namespace {

// How often the waiting side serves reports while the thread runs.
constexpr std::chrono::milliseconds ServeInterval{2};

}  // namespace

cKorbalt::cKorbalt(ReportSink& sink) : sink_(sink) {
  for (int i = 0; i < 3; ++i) {
    databases_[i] = std::make_unique<cDB>(i, ProgramFolder);
    PositionDatabase[i] = databases_[i].get();
  }
  exactScores_ = std::make_unique<ExactScoreDatabase>(ProgramFolder);
  OpeningExactScores = exactScores_.get();
  SetReportSink(&sink_);
  thread_ = std::thread([this] { ThreadMain(); });
}

cKorbalt::~cKorbalt() {
  // The thread may be blocked in a report: keep serving until it has really ended its command.
  while (!StopAndWaitEngine()) {
  }
  {
    std::lock_guard lock(mutex_);
    terminate_ = true;
  }
  wake_.notify_all();
  thread_.join();
  if (CurrentReportSink() == &sink_) SetReportSink(nullptr);
  for (int i = 0; i < 3; ++i) {
    if (PositionDatabase[i] == databases_[i].get()) PositionDatabase[i] = nullptr;
  }
  if (OpeningExactScores == exactScores_.get()) OpeningExactScores = nullptr;
}

void cKorbalt::ThreadMain() {
  RouteEngineStatusTexts();
  std::unique_lock lock(mutex_);
  while (true) {
    if (!resumePending_ && !terminate_) {
      idle_ = true;
      idled_.notify_all();
      wake_.wait(lock, [this] { return resumePending_ || terminate_; });
    }
    if (terminate_) break;
    resumePending_ = false;
    running_ = true;
    Flags.StopRequested.store(0, std::memory_order_relaxed);
    const EngineCommandCode command = EngineCommand;
    commandOptions_ = pendingOptions_;
    lock.unlock();
    RunCommand(command);
    lock.lock();
    running_ = false;
  }
  idle_ = true;
  idled_.notify_all();
}

void cKorbalt::Resume() {
  {
    std::lock_guard lock(mutex_);
    resumePending_ = true;
    idle_ = false;
  }
  wake_.notify_all();
}

bool cKorbalt::IsIdle() const {
  std::lock_guard lock(mutex_);
  return idle_;
}

bool cKorbalt::WaitUntilIdle(int32_t timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    sink_.ProcessEvents();
    std::unique_lock lock(mutex_);
    if (idle_) return true;
    if (timeoutMs >= 0 && Clock::now() >= deadline) return false;
    idled_.wait_for(lock, ServeInterval);
    if (idle_) return true;
  }
}

bool cKorbalt::StopAndWaitEngine() {
  {
    // A command resumed but not yet begun would clear StopSearch as it starts and then run
    // in full: the stop withdraws it instead.
    std::lock_guard lock(mutex_);
    Flags.StopRequested.store(1, std::memory_order_seq_cst);  // before StopSearch: see ClearStopSearch
    MainEngine.StopSearch.store(1, std::memory_order_seq_cst);
    resumePending_ = false;
    idle_ = !running_;
  }
  if (!WaitUntilIdle(StopWaitLimitMs)) return false;
  // The stop has been served; left set, it would cancel a command called without the thread.
  Flags.StopRequested.store(0, std::memory_order_relaxed);
  return true;
}

void cKorbalt::StartEngine(EngineCommandCode command, const EngineOptions& options) {
  StopAndWaitEngine();
  {
    // Not into commandOptions_: a command that outlived the stop's wait still reads those.
    std::lock_guard lock(mutex_);
    EngineCommand = command;
    pendingOptions_ = options;
    optionsUpdated_ = false;
  }
  Resume();
}

void cKorbalt::UpdateOptions(const EngineOptions& options) {
  std::lock_guard lock(mutex_);
  pendingOptions_ = options;
  optionsUpdated_ = true;
}

void cKorbalt::RunCommand(EngineCommandCode command) {
  // The window only requests its table at start; it is built here, off the window's thread.
  MainEngine.EnsureTranspositionTable();
  switch (command) {
    case EngineCommandCode::ComputeMove:
      MoveResult = ComputeMoveFunction ? ComputeMoveFunction(commandOptions_) : ComputedMove{};
      break;
    case EngineCommandCode::EngineMatch:
      RunEngineMatch();
      break;
    case EngineCommandCode::Hint:
      HintResult = ComputeMoveFunction ? ComputeHint(ComputeMoveFunction, commandOptions_) : ComputedMove{};
      break;
    case EngineCommandCode::RandomOpening:
      OpeningResult = RandomOpening(RandomCount, RandomWanted, commandOptions_);
      break;
    case EngineCommandCode::SearchWin:
      SearchResult = SearchWinLoss(true, commandOptions_);
      break;
    case EngineCommandCode::SearchLoss:
      SearchResult = SearchWinLoss(false, commandOptions_);
      break;
    case EngineCommandCode::EvaluateAll:
      EvaluationResult = EvaluateAll(true, commandOptions_);
      break;
    case EngineCommandCode::ReviewGame:
      ReviewResult = ReviewGame();
      break;
    default:
      break;
  }
}

void cKorbalt::RunEngineMatch() {
  ClearStopSearch();
  while (!MainEngine.StopSearch.load(std::memory_order_relaxed)) {
    {
      std::lock_guard lock(mutex_);
      if (optionsUpdated_) commandOptions_ = pendingOptions_;
      optionsUpdated_ = false;
    }
    const uint16_t movesBefore = MainEngine.MoveCount;
    if (ComputeMoveFunction) ComputeMoveFunction(commandOptions_);
    const bool finished =
        MainEngine.GameOver || Flags.WinBlinkRunning.load(std::memory_order_relaxed) || MainEngine.MoveCount == MaxMoves;
    // A computation that neither played nor found the game over would repeat forever.
    if (!finished && MainEngine.MoveCount == movesBefore) break;
    ClearTranspositionTableShown();
    if (!finished) continue;
    // The pause ends early when the window stops the match; then no new game is started,
    // or the next clear of StopSearch would undo the window's stop.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(MatchPauseMs);
    while (std::chrono::steady_clock::now() < until && !MainEngine.StopSearch.load(std::memory_order_relaxed)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (MainEngine.StopSearch.load(std::memory_order_relaxed)) break;
    ReportNewGame();
    ClearStopSearch();
  }
}
