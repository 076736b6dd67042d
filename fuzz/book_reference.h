// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the book files say, read straight from their bytes as the formats define them, for the
// harnesses to hold the readers' answers against.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/position.h"

namespace fuzz {

inline uint32_t LittleEndian32(const unsigned char* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// The 7-byte record of the databases, the user book and the learned positions.
inline uint64_t LearnedRecordNumber(const unsigned char* r) {
  const uint64_t high = uint64_t(r[0]) | uint64_t(r[1]) << 8 | uint64_t(r[2]) << 16;
  return high << 32 | LittleEndian32(r + 3);
}

// The text of the first whole record of a user-book file that holds the position `code` or its
// mirror image; "" when none does.
inline std::string UserBookAnswer(std::string_view file, uint64_t code, bool bracket) {
  for (size_t at = 0; at + 7 <= file.size(); at += 7) {
    const uint64_t n = LearnedRecordNumber(reinterpret_cast<const unsigned char*>(file.data()) + at);
    const uint64_t stored = n & ~uint64_t{0x7F};
    if (stored >> 7 != code >> 7 && MirrorPositionCode(stored) >> 7 != code >> 7) continue;
    const int count = static_cast<int>(n & 63);
    if (count == 44) return bracket ? "[ = ]" : "< = >";
    const std::string sign = (n & 64) ? "+ " : "- ";
    return sign + (bracket ? "[" : "<") + std::to_string(count) + (bracket ? "]" : ">");
  }
  return "";
}

}  // namespace fuzz
