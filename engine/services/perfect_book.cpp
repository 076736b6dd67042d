// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/perfect_book.h"

#include <cstdint>
#include <string>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "engine/services/regular_file.h"

int PerfectBookLookup() {
  const int discsAfter = MainEngine.MoveCount + 1;
  const std::string path = BookFilePath(std::to_string(discsAfter));
  // A FIFO or a device in a book's place would block the read for ever: it is a miss.
  std::string bytes;
  if (!ReadSmallRegularFile(path, LargestFile::PerfectBook, bytes).empty()) return 0;
  for (size_t at = 0; at + 5 <= bytes.size(); at += 5) {
    const auto* record = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    if (record[4] >> 3 != discsAfter) continue;
    const uint32_t key =
        uint32_t(record[0]) | uint32_t(record[1]) << 8 | uint32_t(record[2]) << 16 | uint32_t(record[3]) << 24;
    const int column = record[4] & 7;
    if (column < 1 || column > 7) continue;
    if (key == MainEngine.HashKey) return column;
    if (key == MainEngine.MirrorHashKey) return 8 - column;
  }
  return 0;
}
