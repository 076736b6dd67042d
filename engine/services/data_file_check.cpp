// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/data_file_check.h"

namespace {

// Odd multipliers with well-spread bits: a multiplication by an odd number is one-to-one on
// 64-bit words, and the shifts carry the high bits, which the multiplication fills, down.
constexpr uint64_t Spread1 = 0xBF58476D1CE4E5B9;
constexpr uint64_t Spread2 = 0x94D049BB133111EB;

constexpr uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= Spread1;
  x ^= x >> 27;
  x *= Spread2;
  return x ^ (x >> 31);
}

// The word at `bytes`, least significant byte first whatever the processor's order.
uint64_t WordAt(const unsigned char* bytes, size_t count) {
  uint64_t word = 0;
  for (size_t k = 0; k < count; ++k) word |= uint64_t{bytes[k]} << (8 * k);
  return word;
}

// "book.12" of "books/book.12".
std::string_view FileName(const DataFileCheck& check) {
  const size_t slash = check.name.rfind('/');
  return slash == std::string_view::npos ? check.name : check.name.substr(slash + 1);
}

}  // namespace

const DataFileCheck* ShippedDataFile(std::string_view name) {
  for (const DataFileCheck& check : ShippedDataFiles)
    if (check.name == name) return &check;
  return nullptr;
}

uint64_t DataChecksum(std::span<const unsigned char> bytes) {
  // Four sums over interleaved words: each step waits for the multiplications of the one
  // before it, and four independent chains keep the processor busy meanwhile. Each starts from
  // the length (files that differ by trailing zero bytes differ) and its own offset (words
  // swapped between chains change the result).
  const size_t size = bytes.size();
  uint64_t lane[4];
  for (int k = 0; k < 4; ++k) lane[k] = Mix(size + Spread2 * static_cast<uint64_t>(k + 1));
  const unsigned char* data = bytes.data();
  size_t at = 0;
  for (; at + 32 <= size; at += 32) {
    for (int k = 0; k < 4; ++k) lane[k] = Mix(lane[k] ^ WordAt(data + at + 8 * k, 8)) + Spread1;
  }
  for (; at + 8 <= size; at += 8) lane[0] = Mix(lane[0] ^ WordAt(data + at, 8)) + Spread1;
  if (at < size) lane[0] = Mix(lane[0] ^ WordAt(data + at, size - at)) + Spread1;
  // One-to-one in each chain's sum, whatever the others are.
  return Mix(lane[0] ^ Mix(lane[1] ^ Mix(lane[2] ^ Mix(lane[3]))));
}

std::string DataFileSizeMismatch(const DataFileCheck& check, uint64_t bytes) {
  const uint64_t size = static_cast<uint64_t>(check.recordSize);
  if (bytes == check.records * size) return "";
  const std::string held = bytes % size == 0 ? std::to_string(bytes / size) + " records"
                                             : std::to_string(bytes) + " bytes, no whole number of records";
  return "it holds " + held + "; the shipped " + std::string(FileName(check)) + " has " +
         std::to_string(check.records) + " records of " + std::to_string(size) + " bytes";
}

std::string DataFileMismatch(const DataFileCheck& check, std::span<const unsigned char> bytes) {
  std::string size = DataFileSizeMismatch(check, bytes.size());
  if (!size.empty()) return size;
  if (DataChecksum(bytes) != check.checksum)
    return "its records are not those of the shipped " + std::string(FileName(check)) + " (another checksum)";
  return "";
}
