// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/engine_clock.h"

#include <gtest/gtest.h>

namespace {

// Milliseconds the engine clock reads while the fixture has FakeMilliseconds installed, so tests
// move time by assignment instead of sleeping.
int64_t FakeNow = 0;
int64_t FakeMilliseconds() { return FakeNow; }

class EngineClockTest : public ::testing::Test {
 protected:
  void SetUp() override { MillisecondClock = FakeMilliseconds; }
  // MillisecondClock is global, so later tests need the steady source back.
  void TearDown() override { MillisecondClock = SteadyMilliseconds; }
};

// Smaller units are cut off, not rounded: 59999 ms stays 59,9 s, and 3723000 ms (1 h 2 min 3 s)
// loses its 3 s.
TEST(TimeText, PicksSecondsMinutesOrHours) {
  const struct {
    int64_t ms;
    const char* text;
  } cases[] = {
      {0, "0,0 s "},           {999, "0,9 s "},
      {12345, "12,3 s "},      {59999, "59,9 s "},
      {60000, "1:00 min "},    {95000, "1:35 min "},
      {3599999, "59:59 min "}, {3600000, "1:00 h "},
      {3723000, "1:02 h "},    {36000000 + 600000, "10:10 h "},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeText(c.ms), c.text) << c.ms << " ms";
}

TEST_F(EngineClockTest, CountsHundredthsAndWrapsAfter256Hours) {
  const struct {
    int64_t ms;
    int32_t hundredths;
  } cases[] = {
      {0, 0}, {9, 0}, {12345, 1234}, {3600000, 360000}, {256LL * 3600000 + 61230, 6123},  // hours kept modulo 256
  };
  for (const auto& c : cases) {
    FakeNow = c.ms;
    EXPECT_EQ(EngineClock(), c.hundredths) << c.ms << " ms";
  }
}

TEST_F(EngineClockTest, ElapsedMsCountsFromTheStampInStepsOfTen) {
  FakeNow = 5000;
  int32_t stamp = EngineClock();
  FakeNow = 6237;
  // The clock reads 500, then 623 hundredths; the difference of 123 gives 1230 ms.
  EXPECT_EQ(ElapsedMs(stamp), 1230);

  FakeNow = 256LL * 3600000 - 500;  // half a second before the clock wraps
  stamp = EngineClock();
  // Now 1200 ms past the wrap: the clock falls from 92159950 to 120, so only adding the period of
  // 92160000 gives 170 hundredths.
  FakeNow += 1700;
  EXPECT_EQ(ElapsedMs(stamp), 1700);
}

}  // namespace
