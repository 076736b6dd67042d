// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 7 bytes a position database stores for the number N = position code + result:
// byte 0 bits 32-39, bytes 1-2 bits 40-55, bytes 3-6 bits 0-31, little-endian.
#pragma once

#include <cstdint>
#include <string>

inline std::string EncodeDatabaseRecord(uint64_t number) {
  const char bytes[7] = {static_cast<char>(number >> 32), static_cast<char>(number >> 40),
                         static_cast<char>(number >> 48), static_cast<char>(number),
                         static_cast<char>(number >> 8),  static_cast<char>(number >> 16),
                         static_cast<char>(number >> 24)};
  return std::string(bytes, 7);
}
