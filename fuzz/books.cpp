// The opening book, perfect-book and user-book readers on any file contents. Input: one
// byte picks the reader, one byte counts the moves that follow (each byte a column; moves
// that cannot be played are skipped), and the rest is the file. Whatever the file holds,
// a book answers a column 0 to 7 and the user book one of its result texts.
#include <cstdint>
#include <regex>
#include <string>
#include <string_view>

#include "engine/services/book_settings.h"
#include "engine/services/engine_flags.h"
#include "fuzz/game_check.h"
#include "game/game_record.h"
#include "engine/services/learned_positions.h"
#include "engine/services/opening_book.h"
#include "engine/services/perfect_book.h"
#include "fuzz/program_folder.h"

using fuzz::Require;

namespace {

bool IsResultText(const std::string& text) {
  static const std::regex form(R"(|\[ = \]|< = >|[+-] \[\d+\]|[+-] <\d+>)");
  return std::regex_match(text, form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  ProgramFolder = fuzz::HarnessFolder();
  NullGameView view;
  GameRecord game(view);
  ResetGameState();
  size_t at = 2;
  for (int moves = data[1] % 43; moves > 0 && at < size; --moves, ++at) {
    const int column = data[at] % 7 + 1;
    const int slot = DropSlot(column);
    if (GameOver || slot == 0) continue;
    UpdateHashKeys(column, slot, ColourToMove());
    game.ApplyMove(column, slot);
  }
  const std::string_view contents(reinterpret_cast<const char*>(data) + at, size - at);

  switch (data[0] % 3) {
    case 0: {
      const std::string path = BookFilePath("sbk");
      fuzz::WriteWholeFile(path, contents);
      Require(LoadBook(path), "a book file that is there does not load");
      for (const auto& list : OpeningBook)
        for (const OneSelBookEntry& entry : list)
          Require(entry.moves.find_first_not_of("0123456789") == std::string::npos, "book moves that are no digits");
      UseBook = true;
      const int column = OpeningBookLookup();
      Require(column >= 0 && column <= 7, "a book column outside the board");
      Require(!OpeningBookMoves()[0], "a book move in column 0");
      break;
    }
    case 1: {
      fuzz::WriteWholeFile(BookFilePath(std::to_string(MoveCount + 1)), contents);
      const int column = PerfectBookLookup();
      Require(column >= 0 && column <= 7, "a perfect-book column outside the board");
      break;
    }
    default: {
      fuzz::WriteWholeFile(UserBookPrefix() + std::to_string(MoveCount), contents);
      for (const BookResultForm form : {BookResultForm::Bracket, BookResultForm::Angle})
        Require(IsResultText(ReadBookResult("", form)), "a user-book answer that is no result text");
      break;
    }
  }
  fuzz::RequireConsistentGame();
  return 0;
}
