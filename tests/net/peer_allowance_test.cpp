// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/peer_allowance.h"

#include <gtest/gtest.h>

namespace {

// What a player does passes: a game's worth of messages at once, long chat lines now and then.
TEST(PeerAllowance, APlayersBurstsPassAndAStreamDoesNot) {
  PeerAllowance allowance;
  // "erster Zug" on a full board: 42 take-backs in one go, then the same again a second later.
  EXPECT_TRUE(allowance.Spend(42, 42, 0));
  EXPECT_TRUE(allowance.Spend(42, 42, 1000));
  // Four pasted chat lines of the longest payload in a row.
  PeerAllowance chat;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(chat.Spend(65536, 1, 0)) << i;
  EXPECT_FALSE(chat.Spend(65536, 1, 0));
  EXPECT_TRUE(chat.Exhausted());
  EXPECT_FALSE(chat.Spend(1, 1, 3'600'000));  // no pause brings a dropped peer back
  chat.Reset();
  EXPECT_TRUE(chat.Spend(65536, 1, 0));
}

// The buckets refill with time, also when the reads come a few milliseconds apart (each
// read's share of a refill is below one message).
TEST(PeerAllowance, RefillsWithTimeInSmallSteps) {
  const struct {
    const char* what;
    std::int64_t stepMs;
    int reads;
    bool kept;
  } cases[] = {
      {"one message every 5 ms for 10 s", 5, 2000, false},
      {"one message every 70 ms for 70 s", 70, 1000, true},
      {"one message every 62 ms for 62 s", 62, 1000, true},
  };
  for (const auto& c : cases) {
    PeerAllowance allowance;
    bool kept = true;
    for (int i = 0; i < c.reads && kept; ++i) kept = allowance.Spend(2, 1, i * c.stepMs);
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

// Reads far beyond a bucket and a clock that jumps do not wrap the counters around.
TEST(PeerAllowance, HugeReadsAndClockJumpsCannotOverflow) {
  PeerAllowance allowance;
  EXPECT_FALSE(allowance.Spend(static_cast<std::size_t>(-1), 1, 0));
  PeerAllowance late;
  EXPECT_TRUE(late.Spend(1, 1, INT64_MAX / 2));
  EXPECT_TRUE(late.Spend(1, 1, 0));  // backwards: no refill, no harm
  EXPECT_TRUE(late.Spend(1, 1, INT64_MAX));
  EXPECT_FALSE(late.Spend(1, static_cast<std::size_t>(-1), INT64_MAX));
}

}  // namespace
