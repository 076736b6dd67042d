// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book, perfect-book and user-book readers on any file contents. Input: one
// byte picks the reader, one byte counts the moves that follow (each byte a column; moves
// that cannot be played are skipped), and the rest is the file. Whatever the file holds,
// each answer is the one its bytes give, read record by record as the format defines it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/learned_positions.h"
#include "engine/services/main_engine.h"
#include "engine/services/opening_book.h"
#include "engine/services/perfect_book.h"
#include "fuzz/book_reference.h"
#include "fuzz/fuzzed_game.h"
#include "fuzz/game_check.h"
#include "fuzz/program_folder.h"
#include "game/game_record.h"

using fuzz::Require;

namespace {

// The columns of a book record's moves number (each decimal digit 1..7; others name none).
std::string BookColumns(int32_t number) {
  std::string columns;
  for (; number > 0; number /= 10)
    if (number % 10 >= 1 && number % 10 <= 7) columns.insert(columns.begin(), static_cast<char>('0' + number % 10));
  return columns;
}

// The columns the first opening-book record of this position allows (mirrored when it matched
// through the mirror key); "" when no record decides.
std::string OpeningBookColumns(std::string_view file) {
  for (size_t at = 0; at + 9 <= file.size(); at += 9) {
    const auto* r = reinterpret_cast<const unsigned char*>(file.data()) + at;
    const auto number = static_cast<int32_t>(fuzz::LittleEndian32(r + 1));
    const uint32_t key = fuzz::LittleEndian32(r + 5);
    if (r[0] >= 42 || r[0] != MainEngine.MoveCount || number < 0 ||
        (key != MainEngine.HashKey && key != MainEngine.MirrorHashKey))
      continue;
    std::string columns = BookColumns(number);
    if (columns.empty()) continue;
    if (key != MainEngine.HashKey)
      for (char& c : columns) c = static_cast<char>('0' + 8 - (c - '0'));
    return columns;
  }
  return "";
}

// The perfect book's column: the first record of this disc count with a column 1..7 whose key
// is the position's (or its mirror's, giving the mirrored column); 0 when none.
int PerfectBookColumn(std::string_view file) {
  for (size_t at = 0; at + 5 <= file.size(); at += 5) {
    const auto* r = reinterpret_cast<const unsigned char*>(file.data()) + at;
    const int column = r[4] & 7;
    if (r[4] >> 3 != MainEngine.MoveCount + 1 || column < 1 || column > 7) continue;
    const uint32_t key = fuzz::LittleEndian32(r);
    if (key == MainEngine.HashKey) return column;
    if (key == MainEngine.MirrorHashKey) return 8 - column;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  ProgramFolder = fuzz::HarnessFolder();
  NullGameView view;
  GameRecord game(view);
  size_t at = fuzz::PlayFuzzedGame(game, data, size, 1);
  const std::string_view contents(reinterpret_cast<const char*>(data) + at, size - at);

  switch (data[0] % 3) {
    case 0: {
      const std::string path = BookFilePath("sbk");
      fuzz::WriteWholeFile(path, contents);
      Require(LoadBook(path), "a book file that is there does not load");
      for (const auto& list : OpeningBook)
        for (const OneSelBookEntry& entry : list)
          Require(entry.moves.find_first_not_of("0123456789") == std::string::npos, "book moves that are no digits");
      MainEngine.UseBook = true;
      const std::string allowed = OpeningBookColumns(contents);
      for (int draw = 0; draw < 4; ++draw) {
        const int column = OpeningBookLookup();
        Require(allowed.empty() ? column == 0
                                : column != 0 && allowed.find(static_cast<char>('0' + column)) != std::string::npos,
                "a book move that is not the first matching record's");
      }
      Require(!OpeningBookMoves()[0], "a book move in column 0");
      break;
    }
    case 1: {
      fuzz::WriteWholeFile(BookFilePath(std::to_string(MainEngine.MoveCount + 1)), contents);
      Require(PerfectBookLookup() == PerfectBookColumn(contents), "a perfect-book column that is not the file's");
      break;
    }
    default: {
      fuzz::WriteWholeFile(UserBookPrefix() + std::to_string(MainEngine.MoveCount), contents);
      const uint64_t code = MainEngine.ComputePositionCode();
      for (const bool bracket : {true, false}) {
        const std::string expected = MainEngine.MoveCount < 12 ? "" : fuzz::UserBookAnswer(contents, code, bracket);
        Require(ReadBookResult("", bracket ? BookResultForm::Bracket : BookResultForm::Angle) == expected,
                "a user-book answer that is not the first matching record's");
      }
      break;
    }
  }
  fuzz::RequireConsistentGame();
  return 0;
}
