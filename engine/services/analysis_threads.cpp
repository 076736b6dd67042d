// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/analysis_threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/engine_options.h"
#include "engine/services/exact_analysis.h"

// Workers draw job indices from a shared counter and queue the finished ones; the calling thread
// takes them off that queue and reports them, so done never runs on a worker.
int AnalysisThreadCount() {
  if (Options.AnalysisThreads > 0) return Options.AnalysisThreads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void RunAnalysisJobs(int count, const std::function<void(solver::Solver&, int)>& job,
                     const std::function<void(int)>& done) {
  const int threads = std::min(count, AnalysisThreadCount());
  if (threads <= 1) {
    solver::Solver& solver = exact::AnalysisSolver();
    for (int i = 0; i < count; ++i) {
      job(solver, i);
      done(i);
    }
    return;
  }
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<int> finished;
  int running = threads;
  const solver::Solver model = exact::AnalysisSolver();  // its table, databases and stop flag
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      solver::Solver solver = model;
      // Each index goes to one thread. With 5 jobs on 2 threads the counter ends at 7, as each
      // thread draws one index too high before it stops.
      for (int i; (i = next.fetch_add(1)) < count;) {
        job(solver, i);
        std::lock_guard lock(mutex);
        finished.push_back(i);
        changed.notify_one();
      }
      std::lock_guard lock(mutex);
      --running;
      changed.notify_one();
    });
  }
  for (;;) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !finished.empty() || running == 0; });
    // An empty queue here means running is 0, and workers queue their results before they count
    // themselves out, so no finished job goes unreported.
    if (finished.empty()) break;
    const int i = finished.front();
    finished.pop_front();
    // Released before the report, so a slow done does not block workers queueing their results.
    lock.unlock();
    done(i);
  }
  for (std::thread& thread : pool) thread.join();
}
