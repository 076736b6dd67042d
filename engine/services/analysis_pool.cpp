// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/analysis_pool.h"

#include "engine/services/exact_analysis.h"

// Keeps threads that share one queue: Submit appends under mutex_ and wakes a waiter, and Work
// takes the front job and runs it with the mutex released, so jobs can overlap.
AnalysisPool::AnalysisPool(int threads) {
  solver::Solver model = exact::AnalysisSolver();
  model.SetStopFlag(nullptr);
  for (int t = 0; t < threads; ++t) threads_.emplace_back([this, solver = model]() mutable { Work(solver); });
}

AnalysisPool::~AnalysisPool() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  waiting_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void AnalysisPool::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  waiting_.notify_one();
}

void AnalysisPool::Work(solver::Solver& solver) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      waiting_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      // Tests the queue, not closing_: once the destructor has set closing_, the threads still
      // drain the waiting jobs and leave when none remains.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job(solver);
  }
}
