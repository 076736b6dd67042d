// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a shipped data file of exact results must be, and the checksum that tells it. A file
// of proven results is only useful when it is exactly the one that was proven: a file cut to
// whole records, another depth's file copied in its place or a rewritten one passes every
// check of form and gives wrong answers. So each such file is known by its record size, its
// record count and a checksum of all its bytes, written here as constants (not computed from
// the files at build time, which would take any file as the right one); a test holds them
// against the files in data/books. A new file of exact results adds one row to the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct DataFileCheck {
  std::string_view name;  // below the program folder, "books/book.8"
  int recordSize = 0;     // bytes
  uint64_t records = 0;
  uint64_t checksum = 0;  // DataChecksum of the whole file
};

// The files of exact results the program ships.
inline constexpr DataFileCheck ShippedDataFiles[] = {
    {"books/book.8", 7, 28922, 0x58DDFCAF3A61FFC2},
    {"books/book.10", 7, 247968, 0xFA6FF109364BCD3E},
    {"books/book.12", 7, 1735945, 0xAAEF0549B428F29A},
    {"books/exact.8", 7, 91295, 0x1BA5C6D872E751D6},
};

// The row of `name` ("books/book.12"), nullptr for a file the table does not hold.
const DataFileCheck* ShippedDataFile(std::string_view name);

// A 64-bit checksum of `bytes`, fast enough for a file of many megabytes at every start.
// Each 8-byte word is mixed into the running sum by a step that is one-to-one in the sum and
// in the word, so any change within one word always changes the result; other changes
// escape it with a chance of about 2^-64. Not meant to withstand a forger: whoever can write
// the program's data can as well replace the program.
uint64_t DataChecksum(std::span<const unsigned char> bytes);

// Why a file of `bytes` bytes cannot be `check.name` ("" when it can): its size is not the
// file's count of records. Known before the file is read.
std::string DataFileSizeMismatch(const DataFileCheck& check, uint64_t bytes);

// Why `bytes` read from `check.name` are not that file ("" when they are): another size, or
// another checksum.
std::string DataFileMismatch(const DataFileCheck& check, std::span<const unsigned char> bytes);
