// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The live analysis board's engine side: the exact value of every open column of the game
// on the board, kept up to date while the game goes on. It owns its threads, their solvers
// and their table, and never reads the engine's shared position, which the engine thread
// changes while it searches: the caller hands over a copy of the position (a snapshot,
// numbered by a generation) each time the game changes, and a new snapshot ends the work on
// the old one at once. The threads run at the lowest scheduling priority, so they only take
// cores the engine's own search leaves idle.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/solver/bitboard.h"

namespace solver {
class TranspositionTable;
struct KnownResults;
}  // namespace solver

struct LiveColumnValue {
  uint64_t generation = 0;
  int column = 0;  // 0..6
  // The exact score of the move into the column for the side to move of the snapshot, as
  // korbalt-cli score prints it: positive wins, 0 draws, negative loses.
  int score = 0;
};

class LiveAnalysis {
 public:
  // Called on an analysis thread with the service's lock held, so that once Analyse or
  // Cancel has returned nothing of an older snapshot is reported any more. A listener must
  // return quickly and must not call the service.
  struct Listener {
    std::function<void(const LiveColumnValue&)> value;
    // Every open column of the snapshot has its value (at once, from Analyse, when it has none).
    std::function<void(uint64_t generation)> finished;
    // A thread begins the search of a column (0..6); may be left empty.
    std::function<void(uint64_t generation, int column)> started;
  };

  // `threads` 0: one per processor core, never more than the seven columns.
  explicit LiveAnalysis(Listener listener, int threads = 0);
  // Stops the work at once and ends the threads.
  ~LiveAnalysis();
  LiveAnalysis(const LiveAnalysis&) = delete;
  LiveAnalysis& operator=(const LiveAnalysis&) = delete;

  // Values the open columns of `board`, the centre first, instead of whatever ran before. A
  // finished game (four in a row) has no open column.
  void Analyse(const solver::Bitboard& board, uint64_t generation);
  // Ends the current work without new work.
  void Cancel();

  int ThreadCount() const { return static_cast<int>(workers_.size()); }
  // Searches a newer snapshot, Cancel or the end stopped before they had a value.
  uint64_t StoppedSearches();

 private:
  struct Worker {
    std::atomic<uint8_t> stop{0};  // this worker's solver's own stop flag
    std::thread thread;
  };

  void Work(Worker& worker);
  void StopWorkers();  // with the lock held

  Listener listener_;
  std::unique_ptr<solver::TranspositionTable> table_;
  const solver::KnownResults* known_ = nullptr;

  std::mutex mutex_;
  std::condition_variable changed_;
  solver::Bitboard board_;
  uint64_t generation_ = 0;
  uint64_t epoch_ = 0;        // counts snapshots and cancels: a result of an earlier epoch is dropped
  std::vector<int> columns_;  // the open columns in the order they are handed out
  size_t next_ = 0;           // the next column to hand out
  size_t unvalued_ = 0;       // open columns still without their value
  uint64_t stoppedSearches_ = 0;
  bool closing_ = false;
  std::vector<std::unique_ptr<Worker>> workers_;
};
