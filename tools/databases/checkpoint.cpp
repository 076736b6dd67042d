// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/checkpoint.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace solver {
namespace {

// Keeps the outcomes of a run in memory in step with an append-only file. Open must come first: it
// sizes the arrays from the shape, then creates the file or replays its entries. Append writes an
// entry to disk before it marks the chunk done in memory. Entries all have the same size within a
// run, so their boundaries follow from the file length alone. There is no lock here, so callers
// must serialize Append themselves.
constexpr char Magic[8] = {'K', 'B', 'D', 'B', 'C', 'K', 'P', '1'};
constexpr size_t HeaderBytes = 24;

void PutWord(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

uint64_t GetWord(const std::string& in, size_t at, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint64_t{static_cast<uint8_t>(in[at + i])} << (8 * i);
  return value;
}

std::string Header(const CheckpointShape& shape) {
  std::string header(Magic, sizeof Magic);
  PutWord(header, shape.plies, 4);
  PutWord(header, shape.chunkSize, 4);
  PutWord(header, shape.positions, 8);
  return header;
}

// Rounds up to whole bytes: 5 outcomes take (5 + 3) / 4 = 2 bytes.
size_t PackedBytes(int chunkSize) { return (static_cast<size_t>(chunkSize) + 3) / 4; }

}  // namespace

bool Checkpoint::Open(const std::string& path, const CheckpointShape& shape, std::string* error) {
  path_ = path;
  shape_ = shape;
  // Rounds up so that a short last chunk counts: 10 positions in chunks of 4 make 3 chunks. The
  // chunk size must be positive.
  const uint64_t chunks = (shape.positions + shape.chunkSize - 1) / shape.chunkSize;
  results_.assign(shape.positions, Result::Unsolved);
  chunkDone_.assign(chunks, false);

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::ofstream out(path, std::ios::binary);
    out << Header(shape);
    out.flush();
    if (!out) *error = "cannot create " + path;
    return static_cast<bool>(out);
  }
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < HeaderBytes || data.compare(0, HeaderBytes, Header(shape)) != 0) {
    *error = path + " belongs to a different run (plies, chunk size or position count differ)";
    return false;
  }
  const size_t entryBytes = 4 + PackedBytes(shape.chunkSize);
  size_t at = HeaderBytes;
  for (; at + entryBytes <= data.size(); at += entryBytes) {
    const uint64_t chunk = GetWord(data, at, 4);
    // Checked before the number is used as an index into chunkDone_.
    if (chunk >= chunks) {
      *error = path + " names a chunk beyond the end";
      return false;
    }
    chunkDone_[chunk] = true;
    const uint64_t first = chunk * shape.chunkSize;
    // The second bound ends a short last chunk, whose entry is padded to full size.
    for (int i = 0; i < shape.chunkSize && first + i < shape.positions; ++i) {
      const uint8_t packed = static_cast<uint8_t>(data[at + 4 + i / 4]);
      // Outcome 5 sits in the second byte (5 / 4 = 1) at bits 2-3 (2 * (5 % 4) = 2).
      results_[first + i] = static_cast<Result>((packed >> (2 * (i % 4))) & 3);
    }
  }
  // `at` now stands after the last whole entry. Cutting the rest makes the next Append start on an
  // entry boundary; otherwise later entries would be read shifted.
  if (at != data.size() && truncate(path.c_str(), static_cast<off_t>(at)) != 0) {
    *error = "cannot cut the torn last entry off " + path;
    return false;
  }
  return true;
}

bool Checkpoint::Append(uint32_t chunk, const std::vector<Result>& outcomes, std::string* error) {
  std::string entry;
  PutWord(entry, chunk, 4);
  // Full size even for a short last chunk; the zero padding reads as Unsolved.
  std::string packed(PackedBytes(shape_.chunkSize), '\0');
  for (size_t i = 0; i < outcomes.size(); ++i)
    packed[i / 4] |= static_cast<char>(static_cast<uint8_t>(outcomes[i]) << (2 * (i % 4)));
  entry += packed;

  FILE* file = std::fopen(path_.c_str(), "ab");
  if (!file) {
    *error = "cannot append to " + path_;
    return false;
  }
  // fflush hands the data to the system and fsync waits for the device, so a chunk counts as done
  // only after both succeed.
  const bool written = std::fwrite(entry.data(), 1, entry.size(), file) == entry.size() && std::fflush(file) == 0 &&
                       fsync(fileno(file)) == 0;
  std::fclose(file);
  if (!written) {
    *error = "cannot write " + path_;
    return false;
  }
  chunkDone_[chunk] = true;
  const uint64_t first = uint64_t{chunk} * shape_.chunkSize;
  for (size_t i = 0; i < outcomes.size(); ++i) results_[first + i] = outcomes[i];
  return true;
}

}  // namespace solver
