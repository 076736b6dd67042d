// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/opening_book.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>

#include <map>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "tests/settings/temp_folder.h"
#include "tests/support/play_moves.h"

namespace {

// One 9-byte record: list index, moves as a signed number, key; little-endian.
std::string Record(int list, int32_t moves, uint32_t key) {
  std::string bytes(1, static_cast<char>(list));
  for (uint32_t word : {static_cast<uint32_t>(moves), key})
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
  return bytes;
}

// The keys of a position, without leaving it on the board.
struct Keys {
  uint32_t key;
  uint32_t mirror;
};
Keys KeysOf(std::string_view moves) {
  PlayMoves(moves);
  return {MainEngine.HashKey, MainEngine.MirrorHashKey};
}

class OpeningBookTest : public ::testing::Test {
 protected:
  void SetUp() override { MainEngine.UseBook = true; }
  void TearDown() override {
    for (auto& list : OpeningBook) list.clear();
    ResetGameState();
  }
  void Load(const std::string& bytes) { ASSERT_TRUE(LoadBook(folder_.Write("book.sbk", bytes).string())); }

  TempFolder folder_;
};

TEST_F(OpeningBookTest, FindsEntriesDirectlyAndThroughTheMirror) {
  const Keys start = KeysOf("");
  const Keys left = KeysOf("1");
  const Keys a = KeysOf("444444333333");
  Load(Record(0, 4, start.key) + Record(1, 2, left.mirror) + Record(12, 1, a.key));

  const struct {
    const char* moves;
    int column;
  } cases[] = {
      {"", 4},              // list 0, the starting position
      {"1", 6},             // stored under the mirror key: column 2 mirrored
      {"7", 2},             // the mirror position itself matches directly
      {"444444333333", 1},  // list 12
      {"444444555555", 7},  // its mirror image
      {"4", 0},             // no entry
      {"444444333332", 0},  // another position with 12 discs
  };
  for (const auto& c : cases) {
    PlayMoves(c.moves);
    EXPECT_EQ(OpeningBookLookup(), c.column) << "after " << c.moves;
  }
}

TEST_F(OpeningBookTest, DrawsEachBookMoveWithTheSameChance) {
  const Keys left = KeysOf("1");
  Load(Record(1, 345, left.key));
  const Keys right = KeysOf("7");
  ASSERT_EQ(right.key, left.mirror);

  for (const char* moves : {"1", "7"}) {
    PlayMoves(moves);
    std::map<int, int> drawn;
    for (int i = 0; i < 6000; ++i) ++drawn[OpeningBookLookup()];
    const std::vector<int> expected = moves[0] == '1' ? std::vector{3, 4, 5} : std::vector{5, 4, 3};
    ASSERT_EQ(drawn.size(), 3u) << "after " << moves;
    for (int column : expected) {
      EXPECT_GT(drawn[column], 1700) << "column " << column << " after " << moves;
      EXPECT_LT(drawn[column], 2300) << "column " << column << " after " << moves;
    }
  }
}

// Such records are not expected in a book; they must neither crash the loader nor make a
// lookup answer a column outside 1..7.
TEST_F(OpeningBookTest, SkipsRecordsItCannotUse) {
  const Keys start = KeysOf("");
  Load(Record(42, 3, start.key) + Record(255, 3, start.key) +  // list index out of range
       Record(0, -34, start.key) +                             // negative moves
       Record(0, 8090, start.key) +                            // no column digit at all
       Record(0, 8190, start.key) +                            // only the 1 is a column
       Record(0, 5, start.key).substr(0, 6));                  // truncated last record
  size_t stored = 0;
  for (const auto& list : OpeningBook) stored += list.size();
  EXPECT_EQ(stored, 2u);
  PlayMoves("");
  for (int i = 0; i < 50; ++i) ASSERT_EQ(OpeningBookLookup(), 1);
}

TEST_F(OpeningBookTest, KeepsTheBookWhenTheFileIsMissingAndEmptiesItForAnEmptyFile) {
  Load(Record(0, 4, KeysOf("").key));
  EXPECT_FALSE(LoadBook((folder_.Path() / "missing.sbk").string()));
  PlayMoves("");
  EXPECT_EQ(OpeningBookLookup(), 4);
  Load("");
  EXPECT_EQ(OpeningBookLookup(), 0);
}

// A FIFO in the book's place (nobody writing it) must not hold the start: it is no book, and
// the book stays as it was.
TEST_F(OpeningBookTest, AFileThatIsNoRegularFileIsNoBook) {
  const std::filesystem::path fifo = folder_.Path() / "fifo.sbk";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(LoadBook(fifo.string()));
  std::filesystem::create_directory(folder_.Path() / "folder.sbk");
  EXPECT_FALSE(LoadBook((folder_.Path() / "folder.sbk").string()));
}

TEST_F(OpeningBookTest, AnswersNothingWithTheBookSwitchedOff) {
  Load(Record(0, 4, KeysOf("").key));
  MainEngine.UseBook = false;
  EXPECT_EQ(OpeningBookLookup(), 0);
}

TEST_F(OpeningBookTest, BookMovesGatherEveryMatchingEntryFromTwelveDiscsOnEvenCounts) {
  const Keys twelve = KeysOf("444444333333");
  const Keys thirteen = KeysOf("4444443333331");
  const Keys ten = KeysOf("4444443333");
  Load(Record(12, 12, twelve.key) + Record(12, 3, twelve.mirror) + Record(12, 77, 0x12345678) +
       Record(13, 5, thirteen.key) + Record(10, 5, ten.key));

  const struct {
    const char* moves;
    std::array<bool, 8> columns;
  } cases[] = {
      {"444444333333", {false, true, true, false, false, true, false, false}},  // 1, 2 and 8 - 3
      {"444444555555", {false, false, false, true, false, false, true, true}},  // mirrored: 7, 6, 3
      {"4444443333331", {}},                                                    // odd count
      {"4444443333", {}},                                                       // below 12 discs
  };
  for (const auto& c : cases) {
    PlayMoves(c.moves);
    EXPECT_EQ(OpeningBookMoves(), c.columns) << "after " << c.moves;
  }
}

// A move is valued by what the databases prove for it: on the empty board column 4 wins,
// columns 3 and 5 draw and column 1 loses (seven plies below the move); after 312, a drawn
// position of the shipped book, column 2 draws and column 4 loses; 4453322 reaches the
// database with the move.
TEST_F(OpeningBookTest, ABookMoveIsValuedByTheDatabases) {
  const cDB shipped(0, std::string(KORBALT_SOURCE_DIR) + "/data/");
  if (!shipped.IsAvailable()) GTEST_SKIP() << "data/books/book.8 not found";
  const struct {
    const char* moves;
    int column;
    int value;
  } cases[] = {
      {"", 4, 850},  {"", 3, 0},       {"", 5, 0},          {"", 1, -850},
      {"312", 2, 0}, {"312", 4, -850}, {"4453322", 3, 850}, {"4453322", 1, -850},
  };
  PositionDatabase[0] = &shipped;
  for (const auto& c : cases) {
    PlayMoves(c.moves);
    MainEngine.ResetSearchTables();  // FreeCells, as a move computation sets them
    EXPECT_EQ(BookMoveValue(c.column), c.value) << c.moves << " column " << c.column;
  }
  PositionDatabase[0] = nullptr;
  // Without the database the move keeps the value of a book that carries none.
  PlayMoves("312");
  MainEngine.ResetSearchTables();
  EXPECT_EQ(BookMoveValue(2), BookValue);
}

}  // namespace
