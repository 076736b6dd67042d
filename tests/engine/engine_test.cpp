// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/main_engine.h"
#include "tests/support/engine_position.h"

namespace {

// What a root search leaves behind that could show another engine's interference: every
// column's value, the positions visited, and the position itself afterwards.
struct RootResult {
  std::array<int, 8> values{};
  uint64_t nodes = 0;
  PositionSnapshot after;
  bool operator==(const RootResult&) const = default;
};

// Every root column searched to `depth` with the open window, as one iteration of the move
// computation, on an engine of its own with a fresh table.
RootResult SearchRoot(Engine& engine, const std::string& moves, uint32_t depth) {
  engine.ResizeTranspositionTable(18, false);
  engine.UseBook = false;
  SetPosition(moves, engine);
  engine.ResetSearchTables();
  RootResult result;
  const int side = engine.ColourToMove();
  for (int column = 1; column <= 7; ++column) {
    const int slot = engine.FreeCells[column];
    if (slot == 0) continue;
    engine.SearchPly = 1;
    engine.DepthLimit = depth;
    engine.EtcPlyLimit = static_cast<int32_t>(depth) - 6;
    engine.IterationDepth = depth;
    const int dropped = engine.DropDisc(column, side);
    result.values[column] = -engine.NodeSearch(-side, -1000, 1000, column, true);
    engine.TakeBackDisc(column, dropped, side);
  }
  result.nodes = engine.NodeCount;
  result.after = PositionSnapshot::Take(engine);
  return result;
}

struct Job {
  std::string moves;
  uint32_t depth;
};

const Job kJobs[] = {
    {"4453", 11},
    {"274552224131661", 12},
    {"74134432512552271441451366", 14},
};

// Two engines searching at once on two threads find exactly what each finds alone, and the
// program's own engine is not touched by either.
TEST(Engine, TwoEnginesOnTwoThreadsSearchAsTheyDoOneAfterTheOther) {
  std::vector<RootResult> alone;
  for (const Job& job : kJobs) {
    auto engine = std::make_unique<Engine>();
    alone.push_back(SearchRoot(*engine, job.moves, job.depth));
  }

  SetPosition("44");
  const PositionSnapshot mainBefore = PositionSnapshot::Take();
  const uint64_t mainNodes = MainEngine.NodeCount;

  // Every pair of jobs, the same one twice included, side by side.
  for (size_t a = 0; a < std::size(kJobs); ++a)
    for (size_t b = a; b < std::size(kJobs); ++b) {
      auto first = std::make_unique<Engine>();
      auto second = std::make_unique<Engine>();
      RootResult firstResult, secondResult;
      std::thread other([&] { secondResult = SearchRoot(*second, kJobs[b].moves, kJobs[b].depth); });
      firstResult = SearchRoot(*first, kJobs[a].moves, kJobs[a].depth);
      other.join();
      EXPECT_EQ(firstResult, alone[a]) << kJobs[a].moves << " beside " << kJobs[b].moves;
      EXPECT_EQ(secondResult, alone[b]) << kJobs[b].moves << " beside " << kJobs[a].moves;
    }

  EXPECT_EQ(PositionSnapshot::Take(), mainBefore);
  EXPECT_EQ(MainEngine.NodeCount, mainNodes);
}

// The search leaves its engine's position as it found it, and a stop set on one engine stops
// that engine only.
TEST(Engine, AStopReachesOnlyItsOwnEngine) {
  auto stopped = std::make_unique<Engine>();
  auto running = std::make_unique<Engine>();
  stopped->StopSearch = 1;
  const RootResult cut = SearchRoot(*stopped, kJobs[1].moves, kJobs[1].depth);
  const RootResult full = SearchRoot(*running, kJobs[1].moves, kJobs[1].depth);
  EXPECT_EQ(cut.nodes, 0u);
  EXPECT_GT(full.nodes, 0u);
  EXPECT_EQ(cut.after, full.after);
}

}  // namespace
