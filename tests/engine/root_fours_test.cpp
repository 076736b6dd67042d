// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/root_fours.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/main_engine.h"
#include "tests/support/engine_position.h"

namespace {

// The three commands decide a position before they search from these bits: a win at once, a
// block that is forced, and two blocks (lost at once). Sideways and vertical fours, for either
// colour to move, and cells that are not playable yet must not count.
TEST(RootFours, FindsTheFoursOnTopOfTheColumnsForBothSides) {
  struct Case {
    std::string moves;
    uint8_t own, opponent;  // bit per column
  } const cases[] = {
      {"", 0, 0},
      {"112233", 1 << 4, 0},           // yellow's row 1; red's row 2 is not playable at column 4
      {"11223", 0, 1 << 4},            // red to move must block
      {"223344", 1 << 1 | 1 << 5, 0},  // yellow has two ways to win
      {"22334", 0, 1 << 1 | 1 << 5},   // red cannot block both: lost at once
      {"121212", 1 << 1, 1 << 2},      // vertical, both colours
  };
  for (const Case& c : cases) {
    SetPosition(c.moves);
    const RootFours fours = FindRootFours(MainEngine, MainEngine.ColourToMove());
    EXPECT_EQ(fours.own, c.own) << c.moves;
    EXPECT_EQ(fours.opponent, c.opponent) << c.moves;
  }
}

}  // namespace
