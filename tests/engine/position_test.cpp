// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/core/position_bits.h"
#include "engine/services/main_engine.h"

namespace {

// Columns run from 1 at the left to 7, slots from 1 at the top to 6 at the bottom, so the first
// disc in a column has slot 6.
struct Disc {
  int column;
  int slot;
  int colour;
};

// Puts discs on the board with their key updates, as every caller of the position does.
void PlaceDiscs(const std::vector<Disc>& discs) {
  for (const Disc& d : discs) {
    MainEngine.Cell(d.column, d.slot) = d.colour;
    // The update is its own inverse: placing the same list a second time takes the discs out of
    // the keys again, although the board cells keep their colours.
    MainEngine.UpdateHashKeys(d.column, d.slot, d.colour);
  }
}

// Drops `count` discs of alternating colours into random non-full columns.
std::vector<Disc> RandomDrops(std::mt19937& rng, int count) {
  // Indexed by column 1..7; element 0 is unused.
  int height[8] = {};
  std::vector<Disc> discs;
  std::uniform_int_distribution<int> pick(1, 7);
  for (int i = 0; i < count; ++i) {
    // A full column hands the disc to its right neighbour, with 7 wrapping round to 1. That search
    // ends only while some column has room, so count must not exceed 42.
    int column = pick(rng);
    while (height[column] == 6) column = column % 7 + 1;
    ++height[column];
    // The height already includes this disc: the first in a column gets slot 7 - 1 = 6, the sixth
    // slot 1. Yellow starts. Nothing stops at a finished four, so the boards may contain some.
    discs.push_back({column, 7 - height[column], i % 2 == 0 ? Yellow : Red});
  }
  return discs;
}

// Works on its own copy, so the caller's list stays usable. Column 1 becomes 7, 3 becomes 5 and 4
// stays; slots, colours and order are kept.
std::vector<Disc> Mirrored(std::vector<Disc> discs) {
  for (Disc& d : discs) d.column = 8 - d.column;
  return discs;
}

// Each step multiplies the sum so far by 31, so two swapped values change the result as well as a
// wrong one. Overflow wraps modulo 2^32, which is well defined for uint32_t.
uint32_t TableChecksum(const uint32_t (&table)[2][7][6]) {
  uint32_t h = 0;
  for (const auto& block : table)
    for (const auto& column : block)
      for (uint32_t v : column) h = h * 31 + v;
  return h;
}

// Groups the three running keys so that one comparison covers them all; lock is HashKey and index
// is HashIndexKey.
struct Keys {
  uint32_t index, lock, mirror;
  bool operator==(const Keys&) const = default;
};
Keys CurrentKeys() { return {MainEngine.HashIndexKey, MainEngine.HashKey, MainEngine.MirrorHashKey}; }

// The tests share the global MainEngine, so each starts from an empty board. In TearDown the
// position is reset before the search tables, because the tables take their fill counts from the
// board.
class PositionTest : public ::testing::Test {
 protected:
  void SetUp() override { MainEngine.ResetPosition(); }
  void TearDown() override {
    MainEngine.ResetPosition();
    MainEngine.ResetSearchTables();
  }
};

TEST_F(PositionTest, KeyTablesHoldTheBookValues) {
  // The keys of the empty board are not zero. HashKey and MirrorHashKey agree because an empty
  // board is its own mirror image.
  EXPECT_EQ(MainEngine.HashIndexKey, 0x63584FEDu);
  EXPECT_EQ(MainEngine.HashKey, 0x1B851AC1u);
  EXPECT_EQ(MainEngine.MirrorHashKey, 0x1B851AC1u);

  struct Sample {
    const uint32_t (*table)[7][6];
    int block, column, slot;
    uint32_t value;
  };
  const Sample samples[] = {
      {HashLockTable, 0, 1, 1, 0x876CD6A8},  {HashLockTable, 0, 4, 6, 0x8EE137F1},
      {HashLockTable, 0, 7, 6, 0x980851AE},  {HashLockTable, 1, 1, 1, 0x3187DA4D},
      {HashLockTable, 1, 3, 5, 0x005D94A1},  {HashLockTable, 1, 7, 6, 0x4EBE5498},
      {HashIndexTable, 0, 1, 1, 0x28E0AF21}, {HashIndexTable, 0, 5, 2, 0x77334C6D},
      {HashIndexTable, 0, 7, 6, 0x238B66C6}, {HashIndexTable, 1, 1, 1, 0x07F8982A},
      {HashIndexTable, 1, 3, 4, 0x12B2D1E0}, {HashIndexTable, 1, 7, 6, 0x1FB0B9D3},
  };
  // Samples name columns and slots from 1, while the tables count from 0, hence the - 1 on both.
  for (const Sample& s : samples)
    EXPECT_EQ(s.table[s.block][s.column - 1][s.slot - 1], s.value)
        << "block " << s.block << " column " << s.column << " slot " << s.slot;

  // Every one of the 168 values counts: the book files store keys made with them.
  EXPECT_EQ(TableChecksum(HashLockTable), 0xF526F649u);
  EXPECT_EQ(TableChecksum(HashIndexTable), 0xD0364EA4u);
}

TEST_F(PositionTest, KeysDependOnTheDiscsNotTheOrder) {
  const Keys initial = CurrentKeys();
  MainEngine.UpdateHashKeys(4, 6, Yellow);
  EXPECT_NE(CurrentKeys(), initial);
  // The same disc again cancels the first update, which is how a move is taken back.
  MainEngine.UpdateHashKeys(4, 6, Yellow);
  EXPECT_EQ(CurrentKeys(), initial);

  PlaceDiscs({{4, 6, Yellow}, {3, 6, Red}, {4, 5, Yellow}, {5, 6, Red}});
  const Keys first = CurrentKeys();
  MainEngine.ResetPosition();
  // The same four discs in another order, starting with column 5 instead of column 4.
  PlaceDiscs({{5, 6, Red}, {4, 6, Yellow}, {3, 6, Red}, {4, 5, Yellow}});
  EXPECT_EQ(CurrentKeys(), first);

  // The colour is part of the key.
  MainEngine.ResetPosition();
  // The same four cells with the colours exchanged.
  PlaceDiscs({{4, 6, Red}, {3, 6, Yellow}, {4, 5, Red}, {5, 6, Yellow}});
  EXPECT_NE(CurrentKeys().lock, first.lock);
}

TEST_F(PositionTest, MirrorKeyIsTheKeyOfTheMirroredPosition) {
  // The fixed seed makes a failing game number reproducible.
  std::mt19937 rng(20261215);
  for (int game = 0; game < 300; ++game) {
    MainEngine.ResetPosition();
    // Gives 1 to 42 discs, so 300 games reach every count up to the full board at least seven
    // times.
    const std::vector<Disc> discs = RandomDrops(rng, 1 + game % 42);
    PlaceDiscs(discs);
    const Keys original = CurrentKeys();

    MainEngine.ResetPosition();
    std::vector<Disc> mirrored = Mirrored(discs);
    // The mirrored discs also go in from last to first, so upper discs may precede those below
    // them. The keys must not depend on that.
    std::reverse(mirrored.begin(), mirrored.end());
    PlaceDiscs(mirrored);
    // The two keys change places under mirroring. HashIndexKey has no mirrored counterpart, so it
    // is left out here.
    ASSERT_EQ(MainEngine.HashKey, original.mirror) << "game " << game;
    ASSERT_EQ(MainEngine.MirrorHashKey, original.lock) << "game " << game;

    // Taking every disc off again restores the empty board's keys.
    PlaceDiscs(mirrored);
    // Only the keys return to their initial values; the discs are still in the cells, and the next
    // round's ResetPosition clears them.
    ASSERT_EQ(CurrentKeys(), (Keys{InitialHashIndexKey, InitialHashKey, InitialHashKey}));
  }
}

TEST_F(PositionTest, SymmetricPositions) {
  EXPECT_TRUE(MainEngine.IsMirrorSymmetric());
  EXPECT_EQ(MainEngine.HashKey, MainEngine.MirrorHashKey);

  // Columns 3 and 5 as well as 1 and 7 hold equal discs, and column 4 is its own mirror image.
  PlaceDiscs({{4, 6, Yellow}, {3, 6, Red}, {5, 6, Red}, {4, 5, Yellow}, {1, 6, Yellow}, {7, 6, Yellow}});
  EXPECT_TRUE(MainEngine.IsMirrorSymmetric());
  EXPECT_EQ(MainEngine.HashKey, MainEngine.MirrorHashKey);
  EXPECT_EQ(MirrorPositionCode(MainEngine.ComputePositionCode()), MainEngine.ComputePositionCode());

  PlaceDiscs({{2, 6, Red}});
  EXPECT_FALSE(MainEngine.IsMirrorSymmetric());
  EXPECT_NE(MainEngine.HashKey, MainEngine.MirrorHashKey);
  PlaceDiscs({{6, 6, Yellow}});  // same place, other colour
  EXPECT_FALSE(MainEngine.IsMirrorSymmetric());
}

TEST_F(PositionTest, ColumnCodeTable) {
  // A column of height h has 2^h fillings, 127 in all for heights 0 to 6. Those with four equal
  // discs in a row drop out: 2 at height 4, 6 at height 5 and 16 at height 6, which leaves 103.
  EXPECT_EQ(ColumnCodeCount, 103);
  EXPECT_EQ(ColumnCodeText(0), "000000");
  EXPECT_EQ(ColumnCodeText(1), "100000");
  EXPECT_EQ(ColumnCodeText(102), "222122");
  for (int i = 0; i < ColumnCodeCount; ++i) {
    const std::string& text = ColumnCodeText(i);
    ASSERT_EQ(text.size(), 6u);
    if (i > 0) {
      // Strictly ascending texts also prove that no text occurs twice.
      EXPECT_LT(ColumnCodeText(i - 1), text);
    }
    // The first '0' is the height, and a full column without one counts as 6. From there on only
    // '0' may follow, because discs cannot float.
    const auto height = text.find('0') == std::string::npos ? 6 : text.find('0');
    EXPECT_EQ(text.find_first_not_of('0', height), std::string::npos) << text << " has a gap";
    EXPECT_EQ(text.find("1111"), std::string::npos) << text;
    EXPECT_EQ(text.find("2222"), std::string::npos) << text;
    // Text to index must undo index to text for every entry.
    EXPECT_EQ(ColumnCodeIndex(text), i);
  }

  // Whatever is not one of the 103 texts, including a wrong length, gives 111. That lies outside
  // the valid 0..102 but still fits the 7 bits a column has in a position code.
  const struct {
    const char* text;
    int index;
  } lookups[] = {
      {"000000", 0},   {"100000", 1},
      {"222122", 102}, {"111100", 111},  // a vertical four
      {"122220", 111}, {"101000", 111} /* a gap */,
      {"", 111},       {"1000000", 111},
  };
  for (const auto& l : lookups) EXPECT_EQ(ColumnCodeIndex(l.text), l.index) << '"' << l.text << '"';
}

TEST_F(PositionTest, PositionCodes) {
  EXPECT_EQ(MainEngine.ComputePositionCode(), 0u);

  // Each column takes 7 bits, starting at bit 56 - 7 * column: 49 for column 1, 28 for column 4
  // and 7 for column 7. A lone yellow disc has index 1, so just that bit is set.
  const struct {
    int column;
    uint64_t code;
  } singles[] = {{1, 1ull << 49}, {4, 1ull << 28}, {7, 1ull << 7}};
  for (const auto& s : singles) {
    MainEngine.ResetPosition();
    PlaceDiscs({{s.column, 6, Yellow}});
    EXPECT_EQ(MainEngine.ComputePositionCode(), s.code) << "column " << s.column;
  }

  // Column contents are read from the bottom: yellow under red in column 2 is "120000".
  MainEngine.ResetPosition();
  PlaceDiscs({{2, 6, Yellow}, {2, 5, Red}, {6, 6, Red}});
  // Column 2 starts at bit 56 - 14 = 42 and column 6 at bit 56 - 42 = 14.
  const uint64_t expected = uint64_t(ColumnCodeIndex("120000")) << 42 | uint64_t(ColumnCodeIndex("200000")) << 14;
  EXPECT_EQ(MainEngine.ComputePositionCode(), expected);

  // A vertical four cannot be coded and gives the index 111.
  MainEngine.ResetPosition();
  PlaceDiscs({{3, 6, Yellow}, {3, 5, Yellow}, {3, 4, Yellow}, {3, 3, Yellow}});
  // Column 3 starts at bit 35, and the mask cuts off columns 1 and 2 above it.
  EXPECT_EQ(MainEngine.ComputePositionCode() >> 35 & 0x7F, 111u);
}

TEST_F(PositionTest, MirrorPositionCode) {
  std::mt19937 rng(7);
  for (int game = 0; game < 200; ++game) {
    MainEngine.ResetPosition();
    // Gives 0 to 29 discs, so the empty board is included. Random drops can stack a vertical four,
    // and its index 111 must then be mirrored like any other.
    const std::vector<Disc> discs = RandomDrops(rng, game % 30);
    PlaceDiscs(discs);
    const uint64_t code = MainEngine.ComputePositionCode();
    MainEngine.ResetPosition();
    PlaceDiscs(Mirrored(discs));
    ASSERT_EQ(MirrorPositionCode(code), MainEngine.ComputePositionCode()) << "game " << game;

    // Bits 0..6 and 56..63 carry a file's own data; the mirror returns them as 0.
    const uint64_t dirty = code | 0x55ull | 0xAB00000000000000ull;
    // Mirroring twice restores the columns, so the only difference left from the dirty code is
    // that the foreign bits are gone.
    ASSERT_EQ(MirrorPositionCode(MirrorPositionCode(dirty)), code);
  }
}

TEST_F(PositionTest, CountFreeCells) {
  PlaceDiscs({{1, 6, Yellow},
              {1, 5, Red},
              {1, 4, Yellow},
              {1, 3, Red},
              {1, 2, Yellow},
              {1, 1, Red},
              {2, 6, Red},
              {2, 5, Yellow}});
  EXPECT_EQ(MainEngine.CountFreeCells(1), 0);
  EXPECT_EQ(MainEngine.CountFreeCells(2), 4);
  EXPECT_EQ(MainEngine.CountFreeCells(3), 6);
}

// The line tests at the edges of the field, where they read into the border.
TEST_F(PositionTest, LineTestsAtTheBorders) {
  // The discs are placed and the target cell itself stays empty. "four" is the answer expected of
  // CompletesFour and "sideways" that of CompletesFourSideways, which covers rows and diagonals
  // but no vertical line; the two therefore differ only in the vertical cases.
  const struct Case {
    const char* what;
    std::vector<Disc> discs;
    int column, slot, colour;
    bool four, sideways;
  } cases[] = {
      {"bottom row from the left edge", {{2, 6, Yellow}, {3, 6, Yellow}, {4, 6, Yellow}}, 1, 6, Yellow, true, true},
      {"two beside the left edge", {{2, 6, Yellow}, {3, 6, Yellow}}, 1, 6, Yellow, false, false},
      {"bottom row to the right edge", {{4, 6, Red}, {5, 6, Red}, {6, 6, Red}}, 7, 6, Red, true, true},
      {"two beside the right edge", {{5, 1, Red}, {6, 1, Red}}, 7, 1, Red, false, false},
      {"gap filled in the middle", {{2, 3, Yellow}, {4, 3, Yellow}, {5, 3, Yellow}}, 3, 3, Yellow, true, true},
      {"other colour does not count", {{2, 6, Red}, {3, 6, Red}, {4, 6, Red}}, 1, 6, Yellow, false, false},
      {"mixed colours do not count", {{2, 6, Yellow}, {3, 6, Red}, {4, 6, Yellow}}, 1, 6, Yellow, false, false},
      {"vertical onto three", {{5, 4, Yellow}, {5, 5, Yellow}, {5, 6, Yellow}}, 5, 3, Yellow, true, false},
      {"vertical onto two", {{5, 5, Yellow}, {5, 6, Yellow}}, 5, 4, Yellow, false, false},
      {"vertical at the top", {{6, 2, Red}, {6, 3, Red}, {6, 4, Red}}, 6, 1, Red, true, false},
      {"diagonal into the bottom-left corner",
       {{2, 5, Yellow}, {3, 4, Yellow}, {4, 3, Yellow}},
       1,
       6,
       Yellow,
       true,
       true},
      {"diagonal into the top-right corner", {{4, 4, Red}, {5, 3, Red}, {6, 2, Red}}, 7, 1, Red, true, true},
      {"diagonal into the top-left corner", {{2, 2, Yellow}, {3, 3, Yellow}, {4, 4, Yellow}}, 1, 1, Yellow, true, true},
      {"diagonal into the bottom-right corner", {{4, 3, Red}, {5, 4, Red}, {6, 5, Red}}, 7, 6, Red, true, true},
      {"diagonal with the target inside", {{3, 5, Yellow}, {5, 3, Yellow}, {6, 2, Yellow}}, 4, 4, Yellow, true, true},
      {"diagonal stops at the top edge", {{5, 2, Red}, {6, 1, Red}}, 4, 3, Red, false, false},
      {"nothing wraps from the bottom of one column to the top of the next",
       {{1, 6, Yellow}, {2, 1, Yellow}, {2, 2, Yellow}},
       1,
       5,
       Yellow,
       false,
       false},
  };
  for (const Case& c : cases) {
    // Without the reset, discs of earlier cases could complete a line in this one.
    MainEngine.ResetPosition();
    PlaceDiscs(c.discs);
    EXPECT_EQ(MainEngine.CompletesFour(c.column, c.slot, c.colour), c.four) << c.what;
    EXPECT_EQ(MainEngine.CompletesFourSideways(c.column, c.slot, c.colour), c.sideways) << c.what;
  }
}

// A plain bounds-checked reading of the rules, to compare the bordered line tests against.
bool ReferenceCompletesFour(int column, int slot, int colour, bool withVertical) {
  // The bounds are tested before the cell is read, so a place outside the field simply does not
  // hold the colour.
  auto holds = [&](int c, int s) { return c >= 1 && c <= 7 && s >= 1 && s <= 6 && MainEngine.Cell(c, s) == colour; };
  // Steps of column and slot: along the row, down to the right and up to the right, as slots grow
  // downwards. The opposite directions come from negative k.
  const int directions[3][2] = {{1, 0}, {1, 1}, {1, -1}};
  for (const auto& d : directions) {
    // Tries the four windows of four cells that contain the target: start = -3 covers k = -3..0
    // and start = 0 covers k = 0..3. k = 0 is skipped, because the target counts as filled
    // whatever it holds.
    for (int start = -3; start <= 0; ++start) {
      bool all = true;
      for (int k = start; k < start + 4; ++k)
        if (k != 0 && !holds(column + k * d[0], slot + k * d[1])) all = false;
      if (all) return true;
    }
  }
  // Only the three cells below matter, since a dropped disc is the topmost in its column.
  return withVertical && holds(column, slot + 1) && holds(column, slot + 2) && holds(column, slot + 3);
}

TEST_F(PositionTest, LineTestsAgreeWithAPlainReadingOnRandomBoards) {
  std::mt19937 rng(42);
  // Every cell is drawn by itself, without regard to gravity or whose turn it is, so the tests
  // also meet patterns that no game produces.
  std::uniform_int_distribution<int> cell(-1, 1);
  for (int board = 0; board < 2000; ++board) {
    for (int c = 1; c <= 7; ++c)
      for (int s = 1; s <= 6; ++s) MainEngine.Cell(c, s) = cell(rng);
    // The cells were written directly, without the UpdateHashKeys call that PlaceDiscs makes, so
    // the bitboards must be brought in line before DiscsOf is used.
    MainEngine.SyncPositionBits();
    for (int c = 1; c <= 7; ++c) {
      for (int s = 1; s <= 6; ++s) {
        for (int colour : {Yellow, Red}) {
          ASSERT_EQ(MainEngine.CompletesFour(c, s, colour), ReferenceCompletesFour(c, s, colour, true))
              << "board " << board << " cell " << c << s << " colour " << colour;
          ASSERT_EQ(MainEngine.CompletesFourSideways(c, s, colour), ReferenceCompletesFour(c, s, colour, false))
              << "board " << board << " cell " << c << s << " colour " << colour;
          // The search's bitboard form of the same tests.
          const uint64_t discs = MainEngine.DiscsOf(colour);
          // SidewaysFours answers for the whole board at once, and the shift picks the bit of this
          // cell. Occupied cells are compared too, so the result must not depend on what the
          // target itself holds.
          const bool sideways = (SidewaysFours(discs) >> CellBit(c, s)) & 1;
          const bool vertical = (VerticalFours(discs) >> CellBit(c, s)) & 1;
          ASSERT_EQ(sideways, ReferenceCompletesFour(c, s, colour, false))
              << "board " << board << " cell " << c << s << " colour " << colour;
          // The bitboard form keeps the vertical line in a mask of its own; the two together must
          // equal the full test.
          ASSERT_EQ(sideways || vertical, ReferenceCompletesFour(c, s, colour, true))
              << "board " << board << " cell " << c << s << " colour " << colour;
        }
      }
    }
  }
  // The border itself never changed.
  for (int i = 0; i < BoardSize; ++i) {
    // Inverts the board layout, where column c and slot s lie at (c + 3) * 8 + s: element 38 is
    // column 38 / 8 - 3 = 1, slot 6. Slots 0 and 7 and the columns outside 1..7 form the border,
    // which must stay 0 for lines to end there.
    const int column = i / 8 - 3, slot = i % 8;
    if (column < 1 || column > 7 || slot < 1 || slot > 6) {
      ASSERT_EQ(MainEngine.Board[i], 0) << "element " << i;
    }
  }
}

TEST_F(PositionTest, ResetSearchTables) {
  // The counts 8 and 9 sit on either side of the switch: up to 8 moves column 4 is tried first,
  // from 9 on columns 3 and 5 come before it.
  const struct {
    uint16_t moveCount;
    int order[7];
  } cases[] = {
      {0, {4, 3, 5, 6, 2, 1, 7}},
      {8, {4, 3, 5, 6, 2, 1, 7}},
      {9, {3, 5, 4, 6, 2, 1, 7}},
      {42, {3, 5, 4, 6, 2, 1, 7}},
  };
  for (const auto& c : cases) {
    // Leaves stale values at the first and last ply, so a reset that stops short of either end is
    // noticed.
    MainEngine.KillerColumn[MaxPly - 1] = 5;
    MainEngine.KillerSlot[0] = 3;
    MainEngine.OrderScore[MaxPly - 1][6] = 17;
    MainEngine.MoveCount = c.moveCount;
    MainEngine.ResetSearchTables();
    for (int ply = 0; ply < MaxPly; ++ply) {
      for (int k = 0; k < 7; ++k) {
        // The expected orders are written with columns 1..7, while MoveOrder stores 0..6.
        ASSERT_EQ(MainEngine.MoveOrder[ply][k], c.order[k] - 1) << "MoveCount " << c.moveCount << " ply " << ply;
        ASSERT_EQ(MainEngine.OrderScore[ply][k], -1000);
      }
      ASSERT_EQ(MainEngine.KillerColumn[ply], 0);
      ASSERT_EQ(MainEngine.KillerSlot[ply], 0);
    }
  }

  // The fill counts are taken from the board.
  PlaceDiscs({{2, 6, Yellow}, {2, 5, Red}, {7, 6, Yellow}});
  // A wrong value on purpose: column 2 holds two discs, so the reset must replace the 6 with 4.
  MainEngine.FreeCells[2] = 6;
  MainEngine.ResetSearchTables();
  // Elements 0 and 8 stand for the columns beside the field and must be 0, meaning no room there.
  const int expected[9] = {0, 6, 4, 6, 6, 6, 6, 5, 0};
  for (int c = 0; c <= 8; ++c) EXPECT_EQ(MainEngine.FreeCells[c], expected[c]) << "column " << c;
}

}  // namespace
