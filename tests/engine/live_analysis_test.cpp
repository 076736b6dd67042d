// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/live_analysis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;

// What the listener heard, from whichever thread it was called on.
struct Heard {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<LiveColumnValue> values;
  std::vector<uint64_t> finished;
  std::vector<uint64_t> started;  // the generation of each search begun
  bool lowPriority = true;        // every call came from a thread at the lowest priority

  LiveAnalysis::Listener Listener() {
    return {[this](const LiveColumnValue& value) {
              std::lock_guard lock(mutex);
              values.push_back(value);
              lowPriority = lowPriority && AtLowestPriority();
              changed.notify_all();
            },
            [this](uint64_t generation) {
              std::lock_guard lock(mutex);
              finished.push_back(generation);
              changed.notify_all();
            },
            [this](uint64_t generation, int) {
              std::lock_guard lock(mutex);
              started.push_back(generation);
              changed.notify_all();
            }};
  }

  // Long enough for any of the end-game positions here even on a busy machine, where the idle
  // threads get little of the processor.
  bool WaitFinished(uint64_t generation) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 120s, [&] {
      for (uint64_t done : finished)
        if (done == generation) return true;
      return false;
    });
  }

  bool WaitStarted(uint64_t generation) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 120s, [&] { return !started.empty() && started.back() == generation; });
  }

  std::vector<LiveColumnValue> Values() {
    std::lock_guard lock(mutex);
    return values;
  }

  static bool AtLowestPriority() {
#if defined(__linux__)
    return sched_getscheduler(0) == SCHED_IDLE ||
           getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))) == 19;
#else
    return true;
#endif
  }
};

solver::Bitboard Board(const std::string& moves) {
  solver::Bitboard board;
  EXPECT_TRUE(solver::ParseMoves(moves, board)) << moves;
  return board;
}

// Scores per column 0..6; nullopt for a column that gets no value.
using Scores = std::vector<std::optional<int>>;

Scores ScoresOf(const std::vector<LiveColumnValue>& values, uint64_t generation) {
  Scores scores(7);
  for (const LiveColumnValue& value : values) {
    if (value.generation != generation) continue;
    EXPECT_FALSE(scores[value.column]) << "column " << value.column << " valued twice";
    scores[value.column] = value.score;
  }
  return scores;
}

constexpr std::nullopt_t None = std::nullopt;

// The scores korbalt-cli score prints for these positions: a full column has none, a move
// that completes four the highest score there is, and after four in a row nothing is valued.
TEST(LiveAnalysis, ValuesEveryOpenColumnAsTheScoreCommand) {
  struct Case {
    const char* moves;
    Scores expected;
  };
  const Case cases[] = {
      {"274552224131661", {-9, -11, -12, 0, -11, -11, -11}},
      {"175256615616333575", {-3, -2, -3, -11, -3, -3, -3}},
      {"324611751351521156232762", {None, -9, -9, 8, 9, -9, -9}},
      {"611663656743747316325151", {8, 8, 8, 9, 8, None, 9}},
      {"1212121", {None, None, None, None, None, None, None}},
  };
  Heard heard;
  LiveAnalysis analysis(heard.Listener(), 2);
  uint64_t generation = 0;
  for (const Case& c : cases) {
    analysis.Analyse(Board(c.moves), ++generation);
    ASSERT_TRUE(heard.WaitFinished(generation)) << c.moves;
    EXPECT_EQ(ScoresOf(heard.Values(), generation), c.expected) << c.moves;
  }
  EXPECT_TRUE(heard.lowPriority);
}

// A new snapshot stops the search of the old one instead of waiting for it: without the
// databases a column of the first disc takes the solver seconds, and a single thread is busy
// with it when the next snapshot comes. Once Analyse has returned, nothing of the old snapshot
// is reported, and the old one is never finished. Cancel stops it alike, without new work.
TEST(LiveAnalysis, ANewSnapshotStopsTheSearchOfTheOldOne) {
  Heard heard;
  LiveAnalysis analysis(heard.Listener(), 1);
  analysis.Analyse(Board("4"), 1);
  ASSERT_TRUE(heard.WaitStarted(1));
  analysis.Analyse(Board("274552224131661"), 2);
  const size_t heardBefore = heard.Values().size();
  ASSERT_TRUE(heard.WaitFinished(2));
  EXPECT_EQ(analysis.StoppedSearches(), 1u);
  std::vector<LiveColumnValue> values = heard.Values();
  for (size_t i = heardBefore; i < values.size(); ++i) EXPECT_EQ(values[i].generation, 2u);
  EXPECT_EQ(heard.finished, std::vector<uint64_t>{2});

  analysis.Analyse(Board("4"), 3);
  ASSERT_TRUE(heard.WaitStarted(3));
  analysis.Cancel();
  const size_t heardAtCancel = heard.Values().size();
  analysis.Analyse(Board(""), 4);  // a single disc's scores are stored: valued at once
  ASSERT_TRUE(heard.WaitFinished(4));
  EXPECT_EQ(analysis.StoppedSearches(), 2u);
  values = heard.Values();
  for (size_t i = heardAtCancel; i < values.size(); ++i) EXPECT_EQ(values[i].generation, 4u);
}

TEST(LiveAnalysis, EndsItsThreadsInTheMiddleOfASearch) {
  Heard heard;
  {
    LiveAnalysis analysis(heard.Listener(), 2);
    EXPECT_EQ(analysis.ThreadCount(), 2);
    analysis.Analyse(Board("4"), 1);
    ASSERT_TRUE(heard.WaitStarted(1));
  }
  EXPECT_TRUE(heard.finished.empty());
}

}  // namespace
