// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/move_record.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

namespace {

// Empties the record first, so a shorter fill keeps nothing from the case before it. Entries run
// along the rows from the bottom: i = 0 gives column 1, slot 6 and i = 41 gives column 7, slot 1,
// so up to length 42 no filled entry has a zero column or slot.
void FillRecord(int length) {
  MainEngine.ClearMoveRecordFrom(0);
  for (int i = 0; i < length; ++i) MainEngine.MoveRecord[i] = {i % 7 + 1, 6 - i / 7};
}

TEST(MoveRecordTest, ClearFromAPly) {
  const struct {
    int filled, ply, lengthAfter;
  } cases[] = {
      {10, 4, 4},   {10, 0, 0},   {10, 10, 10},
      {42, 41, 41}, {42, 42, 42}, {42, 100, 42},  // nothing beyond the record is touched
      {42, -3, 0},
  };
  for (const auto& c : cases) {
    FillRecord(c.filled);
    MainEngine.ClearMoveRecordFrom(c.ply);
    EXPECT_EQ(MainEngine.MoveRecordLength(), c.lengthAfter) << "filled " << c.filled << ", cleared from " << c.ply;
    for (int i = c.lengthAfter; i < MaxMoves; ++i) {
      ASSERT_TRUE(IsEmptyEntry(MainEngine.MoveRecord[i])) << i;
      ASSERT_EQ(MainEngine.MoveRecord[i].column, 0);
      ASSERT_EQ(MainEngine.MoveRecord[i].slot, 0);
    }
    if (c.lengthAfter > 0) {
      EXPECT_EQ(MainEngine.MoveRecord[c.lengthAfter - 1].column, (c.lengthAfter - 1) % 7 + 1) << "kept entries stay";
    }
  }
  // MainEngine is shared with other tests, so the record is left empty whichever case ran last.
  MainEngine.ClearMoveRecordFrom(0);
}

}  // namespace
