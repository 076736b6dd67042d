// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's clock and the texts of times and node counts on the information display.
// The clock source can be replaced, so the time rules of a computation can be driven by hand.
#pragma once

#include <cstdint>
#include <string>

// Milliseconds since some fixed moment; the default counts std::chrono::steady_clock from
// the program's start.
using MillisecondSource = int64_t (*)();
extern MillisecondSource MillisecondClock;
int64_t SteadyMilliseconds();

// Hundredths of a second: the milliseconds split into hours (kept modulo 256), minutes,
// seconds and hundredths and put together again, so it wraps after 256 hours.
int32_t EngineClock();

// Milliseconds since `stamp` (an EngineClock reading: a command's start), in steps of 10;
// across the clock's wrap too.
int32_t ElapsedMs(int32_t stamp);

std::string TwoDigitText(int64_t n);
// "1:35 min ", "12,3 s ", "2:05 h "; the decimal mark is that of the texts (DecimalMark).
std::string TimeText(int64_t ms);
std::string NodesText(uint64_t n);
