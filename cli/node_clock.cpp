// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/node_clock.h"

#include <algorithm>

#include "engine/core/search.h"
#include "engine/services/engine_clock.h"
#include "engine/services/main_engine.h"

namespace {

// Only the engine thread reads the clock while a command runs; it is installed while idle.
uint64_t CountedBefore = 0;  // nodes of the counts NodeCount has been reset from
uint64_t LastSeen = 0;       // NodeCount at the previous reading
int64_t LastShown = 0;

}  // namespace

int64_t NodeMilliseconds() {
  // A computation starts by setting NodeCount to 0: what it had counted stays counted.
  if (MainEngine.NodeCount < LastSeen) CountedBefore += LastSeen;
  LastSeen = MainEngine.NodeCount;
  LastShown = std::max(LastShown, static_cast<int64_t>((CountedBefore + MainEngine.NodeCount) / NodesPerMillisecond));
  return LastShown;
}

void UseNodeClock(bool on) {
  MainEngine.NodeCount = 0;
  CountedBefore = 0;
  LastSeen = 0;
  LastShown = 0;
  MillisecondClock = on ? NodeMilliseconds : SteadyMilliseconds;
}
