// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 7-byte records of the position databases: N = position code + V, V in the low 7 bits
// (bit 6: the side to move wins; bits 0-5: a count, 44 for a draw, else the plies to the
// loss when known). Byte 0 holds bits 32-39 of N, bytes 1-2 bits 40-55, bytes 3-6 bits 0-31,
// both words little-endian.
#pragma once

#include <array>
#include <cstdint>

namespace solver {

constexpr int RecordBytes = 7;
constexpr unsigned DrawCount = 44;
constexpr unsigned WinFlag = 64;

using RecordBytesArray = std::array<uint8_t, RecordBytes>;

RecordBytesArray EncodeRecord(uint64_t n);
uint64_t DecodeRecord(const uint8_t* bytes);

inline uint64_t CodeOf(uint64_t n) { return n & ~uint64_t{0x7F}; }
inline unsigned ValueOf(uint64_t n) { return static_cast<unsigned>(n & 0x7F); }

}  // namespace solver
