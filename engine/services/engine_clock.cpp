// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/engine_clock.h"

#include <chrono>

#include "engine/services/message_texts.h"

namespace {
constexpr int32_t ClockPeriod = 256 * 360000;  // hundredths in 256 hours
const auto ProgramStart = std::chrono::steady_clock::now();
}  // namespace

int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now() - ProgramStart).count();
}

MillisecondSource MillisecondClock = SteadyMilliseconds;

int32_t EngineClock() {
  const int64_t ms = MillisecondClock();
  const int64_t hours = (ms / 3600000) % 256;
  const int64_t minutes = (ms / 60000) % 60;
  const int64_t seconds = (ms / 1000) % 60;
  const int64_t hundredths = (ms / 10) % 100;
  // Each part is already cut to its range, so the sum stays from 0 to ClockPeriod - 1: 3725450 ms
  // splits into 1 h, 2 min, 5 s and 45, giving 372545.
  return static_cast<int32_t>(hours * 360000 + minutes * 6000 + seconds * 100 + hundredths);
}

// A computation that spans the clock's wrap still counts forward.
int32_t ElapsedMs(int32_t stamp) {
  int32_t hundredths = EngineClock() - stamp;
  // One period is enough because both readings lie below it: stamp 92159990 and a clock now at 5
  // give 15, so 150 ms. Spans of 256 hours or more lose their whole periods.
  if (hundredths < 0) hundredths += ClockPeriod;
  return hundredths * 10;
}

std::string TwoDigitText(int64_t n) { return (n <= 9 ? "0" : "") + std::to_string(n); }

// Every part is truncated, not rounded, so a text never shows 60 seconds or minutes: 59999 ms
// reads 59 and 9 tenths, 60000 ms reads "1:00 min ".
std::string TimeText(int64_t ms) {
  const int64_t h = ms / 3600000;
  const int64_t m = (ms % 3600000) / 60000;
  const int64_t s = (ms % 60000) / 1000;
  const int64_t t = (ms % 1000) / 100;
  if (h > 0) return std::to_string(h) + ":" + TwoDigitText(m) + " h ";
  if (m > 0) return std::to_string(m) + ":" + TwoDigitText(s) + " min ";
  return std::to_string(s) + DecimalMark() + std::to_string(t) + " s ";
}

std::string NodesText(uint64_t n) { return std::to_string(n); }
