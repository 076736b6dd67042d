// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/book_files.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/position.h"
#include "engine/services/engine_flags.h"
#include "engine/services/opening_book.h"
#include "engine/services/paths.h"
#include "engine/services/perfect_book.h"
#include "tests/tools/tool_test_support.h"
#include "tools/databases/book_keys.h"

namespace {

// Values one ply below the empty board as the game has them: column 4 wins, 3 and 5 draw.
solver::LevelValues FirstMoveValues(int centre, int nextToCentre, int outer) {
  solver::LevelValues values;
  for (int c = 0; c < solver::Width; ++c) {
    solver::Bitboard board;
    board.PlayColumn(c);
    const int forMover = c == 3 ? centre : (c == 2 || c == 4) ? nextToCentre : outer;
    // A win for the player of this disc is stored as -1, because the side to move on the new board
    // has lost.
    values[solver::PairKey(board)] = static_cast<int8_t>(-forMover);  // the opponent's view
  }
  return values;
}

TEST(BookFiles, EmptyBoardEntriesNameTheColumnsThatKeepTheValue) {
  // One position, the empty board with key 0, valued 1: a win for the side to move.
  const solver::LevelValues root = {{0, 1}};
  const solver::BookLevel won = solver::BuildBookLevel(0, root, FirstMoveValues(1, 0, -1));
  ASSERT_EQ(won.perfect.size(), 1u);
  EXPECT_EQ(won.perfect[0].key, InitialHashKey);
  // The column sits in the low three bits with the count above it, so this is 12. The count is 1
  // for the empty board, while the opening record of the same board has 0 discs.
  EXPECT_EQ(won.perfect[0].discsAndColumn, (1 << 3) | 4);
  ASSERT_EQ(won.opening.size(), 1u);
  EXPECT_EQ(won.opening[0].moves, 4);

  // Were the centre lost, the draws in columns 3 and 5 would be the book, and no perfect move.
  const solver::BookLevel drawn = solver::BuildBookLevel(0, {{0, 0}}, FirstMoveValues(-1, 0, -1));
  EXPECT_TRUE(drawn.perfect.empty());
  ASSERT_EQ(drawn.opening.size(), 1u);
  // The moves are the decimal digits of the columns, so 35 means columns 3 and 5.
  EXPECT_EQ(drawn.opening[0].moves, 35);
  EXPECT_EQ(drawn.opening[0].discs, 0);

  // A lost position gets no entry at all.
  EXPECT_TRUE(solver::BuildBookLevel(0, {{0, -1}}, FirstMoveValues(-1, -1, -1)).opening.empty());
}

TEST(BookFiles, KeysMatchTheEngineKeysOfThePosition) {
  for (const char* moves : {"", "4", "44", "4453", "1234567"}) {
    MainEngine.ResetPosition();
    int colour = Yellow;
    for (const char* m = moves; *m; ++m) {
      const int column = *m - '0';
      // The slot is counted from the board because this loop does not keep FreeCells up to date.
      // Slots run from 1 at the top to 6 at the bottom, so the number of free cells is also the
      // slot where the disc lands: in "44" the first disc goes to slot 6 and the second to slot 5.
      const int slot = MainEngine.CountFreeCells(column);
      MainEngine.Cell(column, slot) = colour;
      MainEngine.UpdateHashKeys(column, slot, colour);
      // Relies on Red being the negative of Yellow.
      colour = -colour;
    }
    const solver::BookKeys keys = solver::BookKeysOf(tooltest::Played(moves));
    EXPECT_EQ(keys.key, MainEngine.HashKey) << moves;
    EXPECT_EQ(keys.mirror, MainEngine.MirrorHashKey) << moves;
  }
}

// Copies a solver board onto the engine's shared position, so that lookups without arguments can
// be asked about it. The two count differently: the solver has columns from 0 and rows from the
// bottom, the engine columns from 1 and slots from the top.
void PlayOnEngineBoard(const solver::Bitboard& board) {
  MainEngine.ResetPosition();
  const uint64_t yellow = board.YellowDiscs();
  for (int c = 0; c < solver::Width; ++c) {
    for (int row = 0; row < solver::Height; ++row) {
      // Each column takes 7 bits although it has 6 rows. Column 3, row 0 is bit 21 and becomes
      // Cell(4, 6).
      const uint64_t cell = uint64_t{1} << (7 * c + row);
      if (!(board.occupied & cell)) continue;
      const int colour = (yellow & cell) ? Yellow : Red;
      MainEngine.Cell(c + 1, 6 - row) = colour;
      MainEngine.UpdateHashKeys(c + 1, 6 - row, colour);
    }
  }
  MainEngine.MoveCount = static_cast<uint16_t>(board.plies);
  // Yellow starts, so it is to move whenever the number of discs is even.
  MainEngine.SideToMove = board.plies % 2 == 0;
}

// Books written for made-up two-disc values, read back by the program's own lookups at every
// one-disc position and its mirror image: the perfect book answers exactly the won positions,
// with a winning column, and the opening book draws only columns that keep the value.
TEST(BookFiles, TheProgramsLookupsFindTheWrittenMoves) {
  // The remainder of the code spreads the values over -1, 0 and 1, so wins, draws and losses do
  // not depend on real play.
  solver::LevelValues twoDiscs;
  for (const auto& p : solver::PositionsAfter(2))
    twoDiscs[solver::PairKey(p.Board())] = static_cast<int8_t>(p.code % 3) - 1;
  // The one-disc values are derived from the same two-disc values, so the books and the checks
  // below judge each move by one set of numbers.
  const solver::LevelValues oneDisc = solver::ValuesOneLevelUp({}, 1, twoDiscs);
  const solver::BookLevel level = solver::BuildBookLevel(1, oneDisc, twoDiscs);
  // Without a won position the perfect book would be empty and its lookup would never have to find
  // a move.
  ASSERT_FALSE(level.perfect.empty());

  const auto folder = std::filesystem::temp_directory_path() / ("korbalt_lookups_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "books");
  std::string error;
  // The one-disc level goes into book.2: the number is one above the disc count, like the count in
  // the record.
  ASSERT_TRUE(solver::WritePerfectBook((folder / "books" / "book.2").string(), level.perfect, &error));
  ASSERT_TRUE(solver::WriteOpeningBook((folder / "books" / "book.sbk").string(), level.opening, &error));
  // ProgramFolder, UseBook and the opening book are shared by the whole process, so their old
  // state is put back at the end for the tests that follow.
  const std::string savedFolder = ProgramFolder;
  ProgramFolder = folder.string() + "/";
  ASSERT_TRUE(LoadBook((folder / "books" / "book.sbk").string()));
  const bool savedUseBook = MainEngine.UseBook;
  MainEngine.UseBook = true;

  for (int first = 0; first < solver::Width; ++first) {
    solver::Bitboard board;
    board.PlayColumn(first);
    PlayOnEngineBoard(board);
    const int value = oneDisc.at(solver::PairKey(board));
    // 0 means that the book has no move. A column found need not be one particular column, since
    // several may win; it only has to have the value 1 for the mover.
    const int perfect = PerfectBookLookup();
    if (value <= 0)
      EXPECT_EQ(perfect, 0) << "first move " << first + 1;
    else
      ASSERT_TRUE(perfect >= 1 && perfect <= 7 && solver::ValueOfMove(board, perfect - 1, twoDiscs) == 1)
          << "first move " << first + 1 << " column " << perfect;
    // Turned into text so that a column can be looked up as a digit, for instance '3' in "35".
    const std::string keeping = std::to_string(solver::KeepingColumns(board, value, twoDiscs));
    // The lookup may choose among several stored columns, so one call could miss a bad one; twenty
    // calls make that unlikely.
    for (int draw = 0; draw < 20; ++draw) {
      const int column = OpeningBookLookup();
      // A lost position has no entry, so 0 is right here. In the other branch 0 fails, as no
      // column has the digit 0.
      if (value < 0)
        EXPECT_EQ(column, 0);
      else
        EXPECT_NE(keeping.find(static_cast<char>('0' + column)), std::string::npos) << "first move " << first + 1;
    }
  }
  MainEngine.UseBook = savedUseBook;
  ProgramFolder = savedFolder;
  LoadBook((folder / "missing.sbk").string());
  // The lists are emptied by hand too, so no made-up move stays behind, whatever LoadBook does
  // about the missing file.
  for (auto& list : OpeningBook) list.clear();
  std::filesystem::remove_all(folder);
}

TEST(BookFiles, FilesRoundTripInTheirRecordLayouts) {
  const auto folder = std::filesystem::temp_directory_path() / ("korbalt_books_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string error;
  // The second records use a key with its top bit set and one with four different bytes, so a sign
  // error or a byte order on which writer and reader disagree changes the result.
  const std::vector<solver::PerfectBookRecord> perfect = {{0x1B851AC1, (1 << 3) | 4}, {0xDEADBEEF, (7 << 3) | 1}};
  const std::vector<solver::OpeningBookRecord> opening = {{0, 4, 0x1B851AC1}, {7, 1357, 0x01020304}};
  ASSERT_TRUE(solver::WritePerfectBook((folder / "book.1").string(), perfect, &error));
  ASSERT_TRUE(solver::WriteOpeningBook((folder / "book.sbk").string(), opening, &error));
  // Two records give 10 bytes here and 18 below, 5 and 9 for each record. Writer and reader could
  // agree on a wrong layout and still pass the comparisons further down; the sizes catch padding
  // or a wider field.
  EXPECT_EQ(std::filesystem::file_size(folder / "book.1"), 10u);
  EXPECT_EQ(std::filesystem::file_size(folder / "book.sbk"), 18u);
  bool ok = false;
  const auto perfectBack = solver::ReadPerfectBook((folder / "book.1").string(), &ok);
  ASSERT_EQ(perfectBack.size(), 2u);
  EXPECT_EQ(perfectBack[1].key, 0xDEADBEEFu);
  EXPECT_EQ(perfectBack[1].discsAndColumn, (7 << 3) | 1);
  const auto openingBack = solver::ReadOpeningBook((folder / "book.sbk").string(), &ok);
  ASSERT_EQ(openingBack.size(), 2u);
  EXPECT_EQ(openingBack[1].discs, 7);
  EXPECT_EQ(openingBack[1].moves, 1357);
  EXPECT_EQ(openingBack[1].key, 0x01020304u);
  std::filesystem::remove_all(folder);
}

}  // namespace
