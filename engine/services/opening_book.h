// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: book moves by position, read from an "sbk" file into memory.
// File: bare 9-byte records, little-endian: list index (discs on the board, 1 byte),
// the book moves as a signed decimal number whose digits are columns (4 bytes), HashKey (4).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/move_record.h"

struct OneSelBookEntry {
  uint32_t key = 0;   // HashKey of the position
  std::string moves;  // decimal digits, each a column 1..7
};

constexpr int OpeningBookLists = MaxMoves;
// One list per MoveCount, in file order. Read by the engine without a lock: change it only
// while the engine is idle.
extern std::vector<OneSelBookEntry> OpeningBook[OpeningBookLists];

// Replaces the book with the file's records; a file that cannot be opened leaves the book
// as it was (false). Records with a list index of 42 or more or a negative moves number
// are skipped, and so is a truncated last record.
bool LoadBook(const std::string& path);

// A book column for the current position (0 = none), drawn uniformly from the moves of the
// first entry matching HashKey (or MirrorHashKey, then mirrored); none while UseBook is off.
// Digits outside 1..7 are never answered.
int OpeningBookLookup();

// The value of the book move `column` of the current position for the side to move, as the
// position databases prove it: 850 won, 0 drawn, -850 lost. The proof plays on to the first
// database level (8, 10 or 12 discs); without that database, or past 12 discs, the move keeps
// the 850 of a book that carries no value. Reads FreeCells, as a move computation has set them.
int BookMoveValue(int column);

// Every book column of the current position, direct and mirrored; only with MoveCount 12 or
// more and even. Index 1..7.
std::array<bool, 8> OpeningBookMoves();
