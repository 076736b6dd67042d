// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The perfect book (books/book.1 .. book.7: for every position with 0 to 6 discs that the
// side to move wins, one winning column) and the opening book (books/book.sbk: for every
// position with up to 7 discs that is won or drawn, all the columns that keep that value).
//
// Only won positions enter the perfect book because the program plays and evaluates a
// perfect-book column as a win. Lost positions stay out of the opening book: every column
// keeps a loss, and there the engine's own search makes the stronger resistance.
//
// Both books are found by 32-bit keys, and the readers take the first record whose key
// equals the position's key or its mirror image's key. A position whose key is shared with
// any other position of the same disc count (or whose two keys coincide without symmetry)
// is left out, so that no lookup ever finds another position's move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/databases/game_values.h"

namespace solver {

struct PerfectBookRecord {
  uint32_t key;
  uint8_t discsAndColumn;  // bits 3-7: discs + 1; bits 0-2: column 1-7
};

struct OpeningBookRecord {
  uint8_t discs;
  int32_t moves;  // the columns as decimal digits, ascending
  uint32_t key;
};

struct BookLevel {
  std::vector<PerfectBookRecord> perfect;
  std::vector<OpeningBookRecord> opening;
  size_t won = 0, drawn = 0, lost = 0;
  size_t keyClashes = 0;  // positions left out for a shared key
};

// Records for the positions with `discs` discs, from their values and the values one ply deeper.
BookLevel BuildBookLevel(int discs, const LevelValues& values, const LevelValues& deeper);

// Columns 1-7 that keep the position's value, as decimal digits in ascending order.
int32_t KeepingColumns(const Bitboard& board, int value, const LevelValues& deeper);

// The column 1-7 the perfect book gives a won position: the first winning one from the centre.
int PerfectColumn(const Bitboard& board, const LevelValues& deeper);

bool WritePerfectBook(const std::string& path, const std::vector<PerfectBookRecord>& records, std::string* error);
bool WriteOpeningBook(const std::string& path, const std::vector<OpeningBookRecord>& records, std::string* error);
std::vector<PerfectBookRecord> ReadPerfectBook(const std::string& path, bool* ok);
std::vector<OpeningBookRecord> ReadOpeningBook(const std::string& path, bool* ok);

}  // namespace solver
