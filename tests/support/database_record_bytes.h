// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 7 bytes a position database stores for the number N = position code + result:
// byte 0 bits 32-39, bytes 1-2 bits 40-55, bytes 3-6 bits 0-31, little-endian.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/position.h"
#include "engine/services/data_file_check.h"
#include "engine/services/database.h"

inline std::string EncodeDatabaseRecord(uint64_t number) {
  const char bytes[7] = {static_cast<char>(number >> 32), static_cast<char>(number >> 40),
                         static_cast<char>(number >> 48), static_cast<char>(number),
                         static_cast<char>(number >> 8),  static_cast<char>(number >> 16),
                         static_cast<char>(number >> 24)};
  return std::string(bytes, 7);
}

// What a database made by a test must be to be read: its own size and checksum, as the
// shipped files are held to theirs. The name is the file's below the program folder.
inline DataFileCheck FixtureCheck(int fileNumber, const std::string& bytes) {
  static const std::string names[3] = {DatabaseFileName(0), DatabaseFileName(1), DatabaseFileName(2)};
  const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return {names[fileNumber], cDB::RecordSize, bytes.size() / cDB::RecordSize, DataChecksum(data)};
}

// The file of a database holding one record with `result` (the low 7 bits), for a test that
// needs "one position stored, every other one absent": a yellow disc under a red one in each
// of the first 4, 5 or 6 columns, so it has the file's disc count. Its bottom row holds four
// yellow discs, so no game reaches it and no search asks for it.
inline std::string OneRecordDatabase(int fileNumber, uint64_t result) {
  uint64_t code = 0;
  for (int column = 1; column <= 4 + fileNumber; ++column)
    code |= static_cast<uint64_t>(ColumnCodeIndex("120000")) << (7 * (8 - column));
  return EncodeDatabaseRecord(code | result);
}
