#include "memory.h"

#include <gtest/gtest.h>

namespace {

TEST(FitHashExponent, LowersTheExponentUntilTheTableFits) {
  constexpr uint64_t MiB = 1024 * 1024;
  struct Case {
    int exponent;
    uint64_t memory;
    int fitted;
  } const cases[] = {
      {24, 128 * MiB, 24},     // 2^24 entries x 8 bytes = 128 MiB: fits exactly
      {24, 128 * MiB - 1, 23},
      {27, 4096 * MiB - 1, 27},
      {27, 300 * MiB, 25},
      {20, 0, 16},  // never below the smallest table, even when that does not fit
      {16, 0, 16},
  };
  for (const Case& c : cases) EXPECT_EQ(FitHashExponent(c.exponent, c.memory), c.fitted) << c.exponent << " " << c.memory;
}

TEST(PhysicalMemoryBytes, ReadsTheSystemsMemory) {
  const uint64_t total = PhysicalMemoryBytes(false);
  const uint64_t available = PhysicalMemoryBytes(true);
  EXPECT_GT(total, uint64_t{64} * 1024 * 1024);
  EXPECT_GT(available, 0u);
  EXPECT_LE(available, total);
}

}  // namespace
