// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/opening_book.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/main_engine.h"
#include "engine/services/regular_file.h"

std::vector<OneSelBookEntry> OpeningBook[OpeningBookLists];

namespace {

constexpr int RecordSize = 9;

uint32_t ReadLittleEndian32(const unsigned char* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// Only the digits that name a column: a lookup never answers anything but 1..7. The
// number is not negative.
std::string ColumnDigits(int32_t number) {
  char reversed[10];
  int count = 0;
  do {
    const int digit = number % 10;
    if (digit >= 1 && digit <= 7) reversed[count++] = static_cast<char>('0' + digit);
    number /= 10;
  } while (number > 0);
  return std::string(std::make_reverse_iterator(reversed + count), std::make_reverse_iterator(reversed));
}

bool Usable(const unsigned char* record) {
  return record[0] < OpeningBookLists && static_cast<int32_t>(ReadLittleEndian32(record + 1)) >= 0;
}

// Outcomes for the side to move.
constexpr int Lost = -1;
constexpr int Won = 1;
constexpr int Unproven = 2;

// Negamax over the shared position (Board and FreeCells only) down to the database of
// `discs`'s level. A four at once ends a line first: the databases hold no such position.
int ProvenOutcome(int side, int discs, int level, int alpha, int beta) {
  for (int column = 1; column <= 7; ++column) {
    const int slot = MainEngine.FreeCells[column];
    if (slot != 0 && MainEngine.CompletesFour(column, slot, side)) return Won;
  }
  if (discs == level) {
    const uint64_t code = MainEngine.ComputePositionCode();
    const int result = PositionDatabase[(level - 8) / 2]->Probe(code, MirrorPositionCode(code));
    if (result == NoValue) return Unproven;
    return (result > 0) - (result < 0);
  }
  int best = Lost;
  for (const int column : {4, 3, 5, 2, 6, 1, 7}) {
    const int slot = MainEngine.FreeCells[column];
    if (slot == 0) continue;
    MainEngine.Cell(column, slot) = side;
    MainEngine.FreeCells[column] = slot - 1;
    const int child = ProvenOutcome(-side, discs + 1, level, -beta, -alpha);
    MainEngine.FreeCells[column] = slot;
    MainEngine.Cell(column, slot) = Empty;
    if (child == Unproven) return Unproven;
    best = std::max(best, -child);
    alpha = std::max(alpha, best);
    if (alpha >= beta) break;
  }
  return best;
}

}  // namespace

bool LoadBook(const std::string& path) {
  // The book is read at every start: the whole file at once, and each list allocated once.
  // Anything but a regular file of a book's size (a FIFO would hold the start for good) is no
  // book.
  std::string bytes;
  if (!ReadSmallRegularFile(path, LargestFile::OpeningBook, bytes).empty()) return false;
  std::error_code error;
  if (bytes.empty() && !std::filesystem::exists(path, error)) return false;  // missing
  const auto* records = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t count = bytes.size() / RecordSize;  // a truncated last record is no record
  size_t entries[OpeningBookLists] = {};
  for (size_t r = 0; r < count; ++r) {
    const unsigned char* record = records + r * RecordSize;
    if (Usable(record)) ++entries[record[0]];
  }
  for (int list = 0; list < OpeningBookLists; ++list) {
    OpeningBook[list].clear();
    OpeningBook[list].reserve(entries[list]);
  }
  for (size_t r = 0; r < count; ++r) {
    const unsigned char* record = records + r * RecordSize;
    if (!Usable(record)) continue;
    const auto number = static_cast<int32_t>(ReadLittleEndian32(record + 1));
    OpeningBook[record[0]].push_back({ReadLittleEndian32(record + 5), ColumnDigits(number)});
  }
  return true;
}

int OpeningBookLookup() {
  if (!MainEngine.UseBook || MainEngine.MoveCount >= OpeningBookLists) return 0;
  for (const OneSelBookEntry& entry : OpeningBook[MainEngine.MoveCount]) {
    if (entry.moves.empty()) continue;
    const bool direct = entry.key == MainEngine.HashKey;
    if (!direct && entry.key != MainEngine.MirrorHashKey) continue;
    const int column = entry.moves[MainEngine.NextRandom() % entry.moves.size()] - '0';
    return direct ? column : 8 - column;
  }
  return 0;
}

std::array<bool, 8> OpeningBookMoves() {
  std::array<bool, 8> columns{};
  if (MainEngine.MoveCount < 12 || MainEngine.MoveCount % 2 != 0 || MainEngine.MoveCount >= OpeningBookLists)
    return columns;
  for (const OneSelBookEntry& entry : OpeningBook[MainEngine.MoveCount]) {
    for (char digit : entry.moves) {
      if (entry.key == MainEngine.HashKey) columns[digit - '0'] = true;
      if (entry.key == MainEngine.MirrorHashKey) columns[8 - (digit - '0')] = true;
    }
  }
  return columns;
}

int BookMoveValue(int column) {
  const int discs = MainEngine.MoveCount + 1;  // after the book move
  const int level = discs <= 8 ? 8 : discs <= 10 ? 10 : 12;
  const cDB* database = PositionDatabase[(level - 8) / 2];
  if (column < 1 || column > 7 || discs > 12 || MainEngine.FreeCells[column] == 0 || !database ||
      !database->IsAvailable())
    return BookValue;
  const int side = MainEngine.ColourToMove();
  const int slot = MainEngine.FreeCells[column];
  if (MainEngine.CompletesFour(column, slot, side)) return BookValue;
  MainEngine.Cell(column, slot) = side;
  MainEngine.FreeCells[column] = slot - 1;
  const int outcome = ProvenOutcome(-side, discs, level, Lost, Won);
  MainEngine.FreeCells[column] = slot;
  MainEngine.Cell(column, slot) = Empty;
  return outcome == Unproven ? BookValue : -outcome * BookValue;
}
