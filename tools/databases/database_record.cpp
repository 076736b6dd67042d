// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/database_record.h"

namespace solver {

// Packs N into its seven file bytes and unpacks it again, by shifts, so the layout is the same on
// hosts of either byte order. Bits 56 to 63 of N are not stored.
RecordBytesArray EncodeRecord(uint64_t n) {
  const uint32_t low = static_cast<uint32_t>(n);
  const uint32_t high = static_cast<uint32_t>(n >> 32);
  return {static_cast<uint8_t>(high),     static_cast<uint8_t>(high >> 8), static_cast<uint8_t>(high >> 16),
          static_cast<uint8_t>(low),      static_cast<uint8_t>(low >> 8),  static_cast<uint8_t>(low >> 16),
          static_cast<uint8_t>(low >> 24)};
}

uint64_t DecodeRecord(const uint8_t* bytes) {
  const uint64_t high = bytes[0] | (uint64_t{bytes[1]} << 8) | (uint64_t{bytes[2]} << 16);
  // Each byte is widened before its shift: it would otherwise promote to int, where 0x80 << 24
  // does not fit.
  const uint64_t low = bytes[3] | (uint64_t{bytes[4]} << 8) | (uint64_t{bytes[5]} << 16) | (uint64_t{bytes[6]} << 24);
  return (high << 32) | low;
}

}  // namespace solver
