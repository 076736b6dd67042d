// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/memory.h"

#include <gtest/gtest.h>

namespace {

TEST(FitHashExponent, LowersTheExponentUntilTheTableFits) {
  constexpr uint64_t MiB = 1024 * 1024;
  struct Case {
    int exponent;
    uint64_t memory;
    int fitted;
  } const cases[] = {
      {24, 128 * MiB, 24},  // 2^24 entries x 8 bytes = 128 MiB: fits exactly
      {24, 128 * MiB - 1, 23},
      {27, 4096 * MiB - 1, 27},
      {27, 300 * MiB, 25},
      {20, 0, 16},  // never below the smallest table, even when that does not fit
      {16, 0, 16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitHashExponent(c.exponent, c.memory), c.fitted) << c.exponent << " " << c.memory;
}

TEST(PhysicalMemoryBytes, ReadsTheSystemsMemory) {
  const uint64_t total = PhysicalMemoryBytes(false);
  const uint64_t available = PhysicalMemoryBytes(true);
  EXPECT_GT(total, uint64_t{64} * 1024 * 1024);
  EXPECT_GT(available, 0u);
  EXPECT_LE(available, total);
}

// The table is never cleared after it is obtained: the memory must come zero-filled, and
// large tables 2 MiB aligned so that huge pages can back them.
TEST(AllocateTableMemory, GivesZeroFilledAlignedMemory) {
  for (const uint64_t bytes : {uint64_t{1} << 19, uint64_t{5} << 20}) {
    auto* memory = static_cast<uint64_t*>(AllocateTableMemory(bytes));
    ASSERT_NE(memory, nullptr) << bytes;
    if (bytes >= (uint64_t{2} << 20)) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % (uintptr_t{2} << 20), 0u) << bytes;
    }
    const uint64_t words = bytes / sizeof(uint64_t);
    uint64_t nonZero = 0;
    for (uint64_t i = 0; i < words; i += 509) nonZero += memory[i] != 0;
    EXPECT_EQ(nonZero, 0u) << bytes;
    memory[0] = 1;
    memory[words - 1] = 2;  // the whole size is usable
    EXPECT_EQ(memory[words - 1], 2u);
    ReleaseTableMemory(memory, bytes);
  }
}

}  // namespace
