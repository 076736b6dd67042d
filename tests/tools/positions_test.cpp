// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/positions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/solver/position_code.h"
#include "tests/tools/tool_test_support.h"

namespace {

// The eight-ply figures counted by an independent enumerator (position-counts.md).
TEST(Positions, EightPlyCountsMatchTheIndependentEnumeration) {
  // The list holds one position per mirror pair; the counts below rest on that.
  const auto positions = solver::PositionsAfter(8);
  EXPECT_EQ(positions.size(), 91295u);
  size_t symmetric = 0, byThreats[4] = {};
  for (const auto& p : positions) {
    // A position that is its own mirror image has the same code both ways.
    if (solver::MirrorCode(p.code) == p.code) ++symmetric;
    ++byThreats[static_cast<int>(solver::ThreatsOf(p.Board()))];
  }
  EXPECT_EQ(symmetric, 207u);
  // Each listed position stands for itself and its mirror image, but a symmetric one is only a
  // single position: 2 * 91295 - 207 = 182383.
  EXPECT_EQ(positions.size() * 2 - symmetric, 182383u);
  // The four classes exclude one another and together make up the list: 13580 + 9597 + 561 + 67557
  // = 91295.
  EXPECT_EQ(byThreats[static_cast<int>(solver::Threats::CanWin)], 13580u);
  EXPECT_EQ(byThreats[static_cast<int>(solver::Threats::MustBlock)], 9597u);
  EXPECT_EQ(byThreats[static_cast<int>(solver::Threats::TwoToBlock)], 561u);
  EXPECT_EQ(byThreats[static_cast<int>(solver::Threats::Quiet)], 67557u);
}

TEST(Positions, ListIsSortedOnePerMirrorPairWithNoFinishedGames) {
  const auto positions = solver::PositionsAfter(6);
  ASSERT_FALSE(positions.empty());
  EXPECT_TRUE(
      std::is_sorted(positions.begin(), positions.end(), [](const auto& a, const auto& b) { return a.code < b.code; }));
  // Comparing neighbours is enough to find repeats because the list is sorted.
  EXPECT_TRUE(std::adjacent_find(positions.begin(), positions.end(),
                                 [](const auto& a, const auto& b) { return a.code == b.code; }) == positions.end());
  for (const auto& p : positions) {
    // Of the two mirror images the one with the smaller code is listed.
    EXPECT_LE(p.code, solver::MirrorCode(p.code));
    EXPECT_EQ(__builtin_popcountll(p.occupied), 6);
  }
  // Seven plies: yellow's fours end some games, and those are not listed.
  for (const auto& p : solver::PositionsAfter(7)) ASSERT_FALSE(solver::HasFour(p.yellow));
}

TEST(Positions, BelowALopsidedStartEveryPositionIsListed) {
  const solver::Bitboard start = tooltest::Played("1");
  // The plies count from the empty board, so 2 means the start's one disc and a single reply.
  const auto positions = solver::PositionsAfter(2, start);
  EXPECT_EQ(positions.size(), 7u);  // red's seven replies; none is the mirror of another
}

}  // namespace
