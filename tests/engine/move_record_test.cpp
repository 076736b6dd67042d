// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/move_record.h"

#include <gtest/gtest.h>

namespace {

void FillRecord(int length) {
  ClearMoveRecordFrom(0);
  for (int i = 0; i < length; ++i) MoveRecord[i] = {i % 7 + 1, 6 - i / 7};
}

TEST(MoveRecordTest, ClearFromAPly) {
  const struct {
    int filled, ply, lengthAfter;
  } cases[] = {
      {10, 4, 4}, {10, 0, 0}, {10, 10, 10}, {42, 41, 41},
      {42, 42, 42}, {42, 100, 42},  // nothing beyond the record is touched
      {42, -3, 0},
  };
  for (const auto& c : cases) {
    FillRecord(c.filled);
    ClearMoveRecordFrom(c.ply);
    EXPECT_EQ(MoveRecordLength(), c.lengthAfter) << "filled " << c.filled << ", cleared from " << c.ply;
    for (int i = c.lengthAfter; i < MaxMoves; ++i) {
      ASSERT_TRUE(IsEmptyEntry(MoveRecord[i])) << i;
      ASSERT_EQ(MoveRecord[i].column, 0);
      ASSERT_EQ(MoveRecord[i].slot, 0);
    }
    if (c.lengthAfter > 0) {
      EXPECT_EQ(MoveRecord[c.lengthAfter - 1].column, (c.lengthAfter - 1) % 7 + 1) << "kept entries stay";
    }
  }
  ClearMoveRecordFrom(0);
}

}  // namespace
