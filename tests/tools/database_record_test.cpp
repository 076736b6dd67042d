// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/database_record.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseRecord, BytesFollowTheReadersLayout) {
  // N's bits 32-39 first, then bits 40-55 and bits 0-31, both little-endian.
  const uint64_t n = 0x00ABCDEF12345678ull;
  const solver::RecordBytesArray bytes = solver::EncodeRecord(n);
  const solver::RecordBytesArray expected = {0xEF, 0xCD, 0xAB, 0x78, 0x56, 0x34, 0x12};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(solver::DecodeRecord(bytes.data()), n);
}

TEST(DatabaseRecord, ValueSitsInTheLowSevenBits) {
  const uint64_t code = uint64_t{5} << 28;
  EXPECT_EQ(solver::CodeOf(code + solver::DrawCount), code);
  EXPECT_EQ(solver::ValueOf(code + solver::DrawCount), 44u);
  EXPECT_EQ(solver::ValueOf(code + solver::WinFlag + 3), 67u);
}

}  // namespace
