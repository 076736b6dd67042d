#include <gtest/gtest.h>

#include "position.h"

TEST(PositionTest, EmptyBoardKeysAndCode) {
  ResetPosition();
  EXPECT_EQ(HashKey, MirrorHashKey);
  EXPECT_EQ(ComputePositionCode(), 0u);
  EXPECT_EQ(ColumnCodeTable[0], "000000");
  EXPECT_EQ(ColumnCodeTable[1], "100000");
  EXPECT_EQ(ColumnCodeTable[102], "222122");
}
