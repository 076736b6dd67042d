// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/perfect_book.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/position.h"
#include "engine/services/paths.h"
#include "tests/settings/temp_folder.h"
#include "tests/support/play_moves.h"

namespace {

// One 5-byte record: key (little-endian), then n + 1 in bits 3..7 and the column in bits 0..2.
std::string Record(uint32_t key, int discsAfter, int column) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(key >> shift);
  bytes += static_cast<char>(discsAfter << 3 | column);
  return bytes;
}

uint32_t KeyOf(std::string_view moves) {
  PlayMoves(moves);
  return MainEngine.HashKey;
}

class PerfectBookTest : public ::testing::Test {
 protected:
  void SetUp() override { ProgramFolder = folder_.Path().string() + "/"; }
  void TearDown() override {
    ProgramFolder.clear();
    ResetGameState();
  }
  TempFolder folder_;
};

TEST_F(PerfectBookTest, FindsTheFirstMatchingRecordDirectlyOrMirrored) {
  const uint32_t left = KeyOf("41");
  const uint32_t other = KeyOf("44");
  folder_.Write("books/book.3", Record(left, 2, 5) +       // wrong disc count: skipped
                                    Record(other, 3, 0) +  // no column: skipped
                                    Record(other, 3, 2) + Record(left, 3, 3) + Record(left, 3, 6));

  const struct {
    const char* moves;
    int column;
  } cases[] = {
      {"41", 3},             // the first record for the key decides
      {"47", 5},             // the mirror image: 8 - 3
      {"44", 2}, {"43", 0},  // not in the file
      {"4", 0},              // no file books/book.2
  };
  for (const auto& c : cases) {
    PlayMoves(c.moves);
    EXPECT_EQ(PerfectBookLookup(), c.column) << "after " << c.moves;
  }
}

// The files are found by name only: a FIFO in a book's place (nobody writing it) must be a
// miss, not a read that waits for ever.
TEST_F(PerfectBookTest, AFileThatIsNoRegularFileIsAMiss) {
  std::filesystem::create_directories(folder_.Path() / "books");
  ASSERT_EQ(mkfifo((folder_.Path() / "books/book.3").c_str(), 0600), 0);
  PlayMoves("41");
  EXPECT_EQ(PerfectBookLookup(), 0);
}

}  // namespace
