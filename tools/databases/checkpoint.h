// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's record of finished chunks, appended after each one so that an interrupted
// run (or a later session) continues where it stopped. Layout: a 24-byte header (8 bytes
// "KBDBCKP1", plies, chunk size as 32-bit words, the number of positions as a 64-bit word),
// then per finished chunk its 32-bit number and one outcome per position, four to a byte
// (0 not solved, 1 win, 2 draw, 3 loss). A torn last entry is ignored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace solver {

enum class Result : uint8_t { Unsolved = 0, Win = 1, Draw = 2, Loss = 3 };

struct CheckpointShape {
  int plies = 0;
  int chunkSize = 0;
  uint64_t positions = 0;
  bool operator==(const CheckpointShape&) const = default;
};

class Checkpoint {
 public:
  // Opens `path`, creating it when missing. Fails (with a reason) when the file describes a
  // different run or cannot be written.
  bool Open(const std::string& path, const CheckpointShape& shape, std::string* error);

  // Outcomes per position of every chunk the file holds (Unsolved elsewhere).
  const std::vector<Result>& Results() const { return results_; }
  const std::vector<bool>& ChunkDone() const { return chunkDone_; }

  // Appends one chunk and flushes it to disk.
  bool Append(uint32_t chunk, const std::vector<Result>& outcomes, std::string* error);

 private:
  std::string path_;
  CheckpointShape shape_;
  std::vector<Result> results_;
  std::vector<bool> chunkDone_;
};

}  // namespace solver
