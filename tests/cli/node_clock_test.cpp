// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/node_clock.h"

#include <gtest/gtest.h>

#include "engine/core/search.h"
#include "engine/services/engine_clock.h"
#include "engine/services/main_engine.h"

namespace {

// The clock a seeded run thinks by: it follows the positions searched, keeps what a
// computation counted when the next one sets NodeCount back to 0, and never runs backwards.
TEST(NodeClock, CountsPositionsAcrossResets) {
  UseNodeClock(true);
  EXPECT_EQ(MillisecondClock(), 0);
  const struct {
    uint64_t nodeCount;
    int64_t ms;
  } readings[] = {
      {NodesPerMillisecond * 5, 5},   {NodesPerMillisecond * 5 + 1, 5},
      {NodesPerMillisecond * 12, 12}, {0, 12},  // a new computation
      {NodesPerMillisecond * 3, 15},  {NodesPerMillisecond / 2, 15},
      {NodesPerMillisecond, 16},
  };
  for (const auto& reading : readings) {
    MainEngine.NodeCount = reading.nodeCount;
    EXPECT_EQ(MillisecondClock(), reading.ms) << reading.nodeCount;
  }
  UseNodeClock(true);
  EXPECT_EQ(MillisecondClock(), 0) << "each seeded run starts the clock from zero";
  UseNodeClock(false);
  EXPECT_EQ(MillisecondClock, &SteadyMilliseconds);
  MainEngine.NodeCount = 0;
}

}  // namespace
