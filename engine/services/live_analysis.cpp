// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/live_analysis.h"

#include <algorithm>
#include <optional>

#include "engine/services/exact_analysis.h"
#include "engine/services/idle_priority.h"
#include "engine/solver/solver.h"
#include "engine/solver/solver_table.h"

namespace {

// 16 MiB, as the analysis table: single positions gain more from a table that fits the
// caches than from one that keeps more.
constexpr int TableBits = 21;

std::optional<int> ScoreOfColumn(solver::Solver& solver, const solver::Bitboard& board, int column) {
  if (board.CompletesFour(column)) return exact::HighestScore(board.plies);
  solver::Bitboard child = board;
  child.PlayColumn(column);
  if (child.plies == solver::Cells) return 0;  // the last disc, and no four: a draw
  const int score = solver.Score(child);
  if (solver.Aborted()) return std::nullopt;
  return -score;
}

}  // namespace

LiveAnalysis::LiveAnalysis(Listener listener, int threads)
    : listener_(std::move(listener)),
      table_(std::make_unique<solver::TranspositionTable>(TableBits)),
      known_(&exact::KnownDatabaseResults()) {
  if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
  threads = std::clamp(threads, 1, solver::Width);
  for (int t = 0; t < threads; ++t) workers_.push_back(std::make_unique<Worker>());
  for (auto& worker : workers_) worker->thread = std::thread([this, &worker = *worker] { Work(worker); });
}

LiveAnalysis::~LiveAnalysis() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    StopWorkers();
  }
  changed_.notify_all();
  for (auto& worker : workers_) worker->thread.join();
}

void LiveAnalysis::StopWorkers() {
  ++epoch_;
  for (auto& worker : workers_) worker->stop.store(1, std::memory_order_relaxed);
  columns_.clear();
  next_ = 0;
  unvalued_ = 0;
}

void LiveAnalysis::Analyse(const solver::Bitboard& board, uint64_t generation) {
  {
    std::lock_guard lock(mutex_);
    StopWorkers();
    board_ = board;
    generation_ = generation;
    // After four in a row the side that just moved has a four, and nobody plays on.
    if (!solver::HasFour(board.Opponent()))
      for (int column : {3, 2, 4, 1, 5, 0, 6})
        if (board.CanPlay(column)) columns_.push_back(column);
    unvalued_ = columns_.size();
    // The roots of the positions left behind give way to the new ones in the table.
    table_->NewGeneration();
    if (unvalued_ == 0 && listener_.finished) listener_.finished(generation);
  }
  changed_.notify_all();
}

void LiveAnalysis::Cancel() {
  std::lock_guard lock(mutex_);
  StopWorkers();
}

uint64_t LiveAnalysis::StoppedSearches() {
  std::lock_guard lock(mutex_);
  return stoppedSearches_;
}

void LiveAnalysis::Work(Worker& worker) {
  LowerToIdlePriority();
  solver::Solver solver(*table_);
  solver.SetStopFlag(&worker.stop);
  solver.SetKnownResults(known_);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || next_ < columns_.size(); });
    if (closing_) return;
    const int column = columns_[next_++];
    const uint64_t epoch = epoch_;
    const uint64_t generation = generation_;
    const solver::Bitboard board = board_;
    // Cleared under the lock: a snapshot that comes later sets it again.
    worker.stop.store(0, std::memory_order_relaxed);
    if (listener_.started) listener_.started(generation, column);
    lock.unlock();
    const std::optional<int> score = ScoreOfColumn(solver, board, column);
    lock.lock();
    stoppedSearches_ += !score;
    if (!score || epoch != epoch_) continue;
    if (listener_.value) listener_.value({generation, column, *score});
    if (--unvalued_ == 0 && listener_.finished) listener_.finished(generation);
  }
}
