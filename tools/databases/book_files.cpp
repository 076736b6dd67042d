// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/book_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "tools/databases/book_keys.h"

namespace solver {
namespace {

// Turns the solved values of one disc count into sorted book records and moves such records to and
// from files. BuildBookLevel counts in a first pass how many positions answer to each key, and in
// a second pass makes records for those with a key of their own, taking the columns from
// PerfectColumn and KeepingColumns. Writers and readers share a headerless little-endian layout,
// five bytes per perfect record and nine per opening record, so the two sides must change
// together.
constexpr int CentreFirst[Width] = {3, 2, 4, 1, 5, 0, 6};

void PutLittleEndian(std::string& out, uint32_t value) {
  // The lowest byte goes first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

uint32_t GetLittleEndian(const std::string& in, size_t at) {
  uint32_t value = 0;
  // Going through uint8_t keeps a byte of 0x80 or more from being sign-extended into the higher
  // bytes.
  for (int i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(in[at + i])} << (8 * i);
  return value;
}

bool WriteBytes(const std::string& path, const std::string& bytes, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Flushing before the test lets a failure of the buffered write show in the stream state.
  out.flush();
  if (!out) *error = "cannot write " + path;
  return static_cast<bool>(out);
}

// `ok` tells only whether the file could be opened; when it could not, the result is an empty
// string.
std::string ReadBytes(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Appends each matching column as a digit, so columns 1, 4 and 7 grow as 1, 14, 147. Seven digits
// at most fit easily in int32_t, and 0 means that no column matched.
int32_t KeepingColumns(const Bitboard& board, int value, const LevelValues& deeper) {
  int32_t moves = 0;
  for (int c = 0; c < Width; ++c)
    if (board.CanPlay(c) && ValueOfMove(board, c, deeper) == value) moves = moves * 10 + (c + 1);
  return moves;
}

// Returns 0 when no playable column wins, so callers ask only for won positions.
int PerfectColumn(const Bitboard& board, const LevelValues& deeper) {
  for (int c : CentreFirst)
    if (board.CanPlay(c) && ValueOfMove(board, c, deeper) == 1) return c + 1;
  return 0;
}

BookLevel BuildBookLevel(int discs, const LevelValues& values, const LevelValues& deeper) {
  const std::vector<ListedPosition> positions = PositionsAfter(discs);
  // How many positions answer to each key: a position by its key, its mirror image (when
  // it is a different position) by the mirrored key.
  std::unordered_map<uint32_t, int> owners;
  for (const ListedPosition& p : positions) {
    const Bitboard board = p.Board();
    const BookKeys keys = BookKeysOf(board);
    ++owners[keys.key];
    // A symmetric position is counted once; counting its equal mirror key too would make it clash
    // with itself.
    if (board.Key() != board.MirrorKey()) ++owners[keys.mirror];
  }

  BookLevel level;
  for (const ListedPosition& p : positions) {
    const Bitboard board = p.Board();
    const int value = values.at(PairKey(board));
    if (value > 0)
      ++level.won;
    else if (value == 0)
      ++level.drawn;
    else
      ++level.lost;
    // Lost positions leave here, after the first pass has counted their keys: they can still push
    // out another position but never add to keyClashes.
    if (value < 0) continue;
    const BookKeys keys = BookKeysOf(board);
    if (owners[keys.key] != 1) {
      ++level.keyClashes;
      continue;
    }
    // With 6 discs and column 4 the byte is (7 << 3) | 4 = 60.
    if (value > 0 && discs < 7)
      level.perfect.push_back({keys.key, static_cast<uint8_t>(((discs + 1) << 3) | PerfectColumn(board, deeper))});
    level.opening.push_back({static_cast<uint8_t>(discs), KeepingColumns(board, value, deeper), keys.key});
  }
  // Keys are unique within a level after the clash test, so the sorted order has no ties.
  std::sort(level.perfect.begin(), level.perfect.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  std::sort(level.opening.begin(), level.opening.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return level;
}

bool WritePerfectBook(const std::string& path, const std::vector<PerfectBookRecord>& records, std::string* error) {
  std::string bytes;
  for (const PerfectBookRecord& r : records) {
    PutLittleEndian(bytes, r.key);
    bytes.push_back(static_cast<char>(r.discsAndColumn));
  }
  return WriteBytes(path, bytes, error);
}

bool WriteOpeningBook(const std::string& path, const std::vector<OpeningBookRecord>& records, std::string* error) {
  std::string bytes;
  for (const OpeningBookRecord& r : records) {
    bytes.push_back(static_cast<char>(r.discs));
    PutLittleEndian(bytes, static_cast<uint32_t>(r.moves));
    PutLittleEndian(bytes, r.key);
  }
  return WriteBytes(path, bytes, error);
}

std::vector<PerfectBookRecord> ReadPerfectBook(const std::string& path, bool* ok) {
  const std::string bytes = ReadBytes(path, ok);
  std::vector<PerfectBookRecord> records;
  // Stops at the last whole record: 12 bytes give two records and the two bytes left over are
  // ignored.
  for (size_t at = 0; at + 5 <= bytes.size(); at += 5)
    records.push_back({GetLittleEndian(bytes, at), static_cast<uint8_t>(bytes[at + 4])});
  return records;
}

std::vector<OpeningBookRecord> ReadOpeningBook(const std::string& path, bool* ok) {
  const std::string bytes = ReadBytes(path, ok);
  std::vector<OpeningBookRecord> records;
  // The offsets mirror WriteOpeningBook: discs at 0, moves at 1, key at 5.
  for (size_t at = 0; at + 9 <= bytes.size(); at += 9)
    records.push_back({static_cast<uint8_t>(bytes[at]), static_cast<int32_t>(GetLittleEndian(bytes, at + 1)),
                       GetLittleEndian(bytes, at + 5)});
  return records;
}

}  // namespace solver
