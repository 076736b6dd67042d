// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Analysis threads kept for a whole run, for a caller that hands out the work of many
// positions as it comes (the command-line tool answering line after line). Splitting only
// the columns of one position leaves a thread idle while the last column is solved; a pool
// that already holds the next position's columns keeps every thread busy.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace solver {
class Solver;
}

class AnalysisPool {
 public:
  using Job = std::function<void(solver::Solver&)>;

  // `threads` threads, each with a solver of its own like the analysis solver (its table and
  // databases), but deaf to StopSearch: the thread that hands out the work sets up the next
  // positions meanwhile, and setting one up raises that flag for a moment. A run that must
  // stop early does not use the pool.
  explicit AnalysisPool(int threads);
  // Runs the jobs still waiting, then ends the threads.
  ~AnalysisPool();
  AnalysisPool(const AnalysisPool&) = delete;
  AnalysisPool& operator=(const AnalysisPool&) = delete;

  // Jobs start in the order they are given. A job must not touch the engine's shared
  // position: it works on its own bitboards and tells its caller itself when it is done.
  void Submit(Job job);

 private:
  void Work(solver::Solver& solver);

  std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<Job> jobs_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};
