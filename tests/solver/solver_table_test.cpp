// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/solver_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Distinct keys below 2^49, spread over the buckets.
std::vector<uint64_t> Keys(uint64_t seed, size_t count) {
  std::vector<uint64_t> keys;
  uint64_t x = seed;
  for (size_t i = 0; i < count; ++i) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    keys.push_back((z ^ (z >> 31)) & ((uint64_t{1} << 49) - 1));
  }
  return keys;
}

size_t Found(const solver::TranspositionTable& table, const std::vector<uint64_t>& keys, int score) {
  size_t found = 0;
  for (uint64_t key : keys) {
    const solver::TableHit hit = table.Probe(key);
    if (hit.bound != solver::Bound::None) {
      EXPECT_EQ(hit.score, score);
      ++found;
    }
  }
  return found;
}

TEST(TranspositionTable, GivesBackWhatWasStoredAndNothingElse) {
  solver::TranspositionTable table(10);
  const std::vector<uint64_t> keys = Keys(1, 200);
  for (size_t i = 0; i < keys.size(); ++i)
    table.Store(keys[i], 20, solver::Bound::Lower, static_cast<int>(i % 40) - 20, static_cast<int>(i % 7));
  for (size_t i = 0; i < keys.size(); ++i) {
    const solver::TableHit hit = table.Probe(keys[i]);
    if (hit.bound == solver::Bound::None) continue;  // pushed out by a neighbour in its bucket
    EXPECT_EQ(hit.bound, solver::Bound::Lower);
    EXPECT_EQ(hit.score, static_cast<int>(i % 40) - 20);
    EXPECT_EQ(hit.bestColumn, static_cast<int>(i % 7));
  }
  EXPECT_EQ(Found(table, Keys(2, 1000), 0), 0u) << "keys never stored must miss";
}

// A long run must not let results of positions solved long ago, which sit nearest the root
// and so win the kept place, crowd out the deep results of the positions it works on now.
TEST(TranspositionTable, AnEarlierGenerationTakesNoRoomFromTheCurrentOne) {
  const std::vector<uint64_t> old = Keys(3, 4096);  // eight per bucket at 2^10 entries
  const std::vector<uint64_t> current = Keys(4, 1024);

  solver::TranspositionTable fresh(10);
  for (uint64_t key : current) fresh.Store(key, 30, solver::Bound::Exact, 1, 3);
  const size_t foundInFresh = Found(fresh, current, 1);

  solver::TranspositionTable used(10);
  for (uint64_t key : old) used.Store(key, 12, solver::Bound::Exact, -1, 3);
  used.NewGeneration();
  EXPECT_GT(Found(used, old, -1), 900u) << "the earlier generation still answers until it is replaced";
  for (uint64_t key : current) used.Store(key, 30, solver::Bound::Exact, 1, 3);
  EXPECT_EQ(Found(used, current, 1), foundInFresh);
  EXPECT_GT(foundInFresh, 600u);
}

}  // namespace
