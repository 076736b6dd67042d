#include "opening_book.h"

#include <fstream>

#include "engine_flags.h"
#include "position.h"
#include "search.h"

std::vector<OneSelBookEntry> OpeningBook[OpeningBookLists];

namespace {

constexpr int RecordSize = 9;

uint32_t ReadLittleEndian32(const unsigned char* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
         uint32_t(bytes[3]) << 24;
}

// Only the digits that name a column: a lookup never answers anything but 1..7.
std::string ColumnDigits(int32_t number) {
  std::string digits;
  for (char c : std::to_string(number)) {
    if (c >= '1' && c <= '7') digits += c;
  }
  return digits;
}

}  // namespace

bool LoadBook(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  for (auto& list : OpeningBook) list.clear();
  unsigned char record[RecordSize];
  while (file.read(reinterpret_cast<char*>(record), RecordSize)) {
    const int list = record[0];
    const auto number = static_cast<int32_t>(ReadLittleEndian32(record + 1));
    if (list >= OpeningBookLists || number < 0) continue;
    OpeningBook[list].push_back({ReadLittleEndian32(record + 5), ColumnDigits(number)});
  }
  return true;
}

int OpeningBookLookup() {
  if (!UseBook || MoveCount >= OpeningBookLists) return 0;
  for (const OneSelBookEntry& entry : OpeningBook[MoveCount]) {
    if (entry.moves.empty()) continue;
    const bool direct = entry.key == HashKey;
    if (!direct && entry.key != MirrorHashKey) continue;
    const int column = entry.moves[NextRandom() % entry.moves.size()] - '0';
    return direct ? column : 8 - column;
  }
  return 0;
}

std::array<bool, 8> OpeningBookMoves() {
  std::array<bool, 8> columns{};
  if (MoveCount < 12 || MoveCount % 2 != 0 || MoveCount >= OpeningBookLists) return columns;
  for (const OneSelBookEntry& entry : OpeningBook[MoveCount]) {
    for (char digit : entry.moves) {
      if (entry.key == HashKey) columns[digit - '0'] = true;
      if (entry.key == MirrorHashKey) columns[8 - (digit - '0')] = true;
    }
  }
  return columns;
}
