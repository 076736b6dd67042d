// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a position database: for every position after `plies` plies without four in a row
// (one per mirror pair) that the side to move does not win, a 7-byte record, sorted by N.
// The positions are solved in chunks in code order, all threads sharing one table; every
// finished chunk goes to the checkpoint, from which an interrupted run continues.
#pragma once

#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/databases/checkpoint.h"
#include "tools/databases/positions.h"

namespace solver {

struct GeneratorOptions {
  int plies = 8;
  Bitboard start;              // the positions `plies` deep below this one (tests use end games)
  std::string outPath;         // written only when every chunk is done
  std::string checkpointPath;  // created when missing
  int chunkSize = 128;
  int threads = 1;
  // 8 MiB. Measured here, 2^20 entries solved the same positions 2 to 3 times faster than
  // 2^23 to 2^27: a probe that misses the caches costs more than the results a small table loses.
  int tableBits = 20;
  uint64_t maxPositions = 0;                       // solve only the first ones (tests); 0 = all
  double stopAfterSeconds = 0;                     // start no chunk after this long; 0 = no limit
  const std::atomic<bool>* stopRequest = nullptr;  // set (by a signal) to stop after the running chunks
  std::ostream* progress = nullptr;
};

struct GeneratorReport {
  bool ok = false;        // false: `error` says why
  bool complete = false;  // every chunk done and the file written
  std::string error;
  uint64_t positions = 0;
  uint64_t solvedBefore = 0;  // positions taken from the checkpoint
  uint64_t solvedNow = 0;
  uint64_t records = 0;
  // Outcomes of the positions in which neither side threatens to win at once.
  uint64_t quietWon = 0, quietDrawn = 0, quietLost = 0;
};

GeneratorReport GenerateDatabase(const GeneratorOptions& options);

// The record value V of a position that is not won for the side to move.
unsigned RecordValue(Result result, Threats threats);

// Records for the positions whose result is a draw or a loss, in the order given (sorted).
std::vector<uint64_t> DatabaseRecords(const std::vector<ListedPosition>& positions, const std::vector<Result>& results);
bool WriteDatabase(const std::string& path, const std::vector<uint64_t>& records, std::string* error);
std::vector<uint64_t> ReadDatabase(const std::string& path, bool* ok);

}  // namespace solver
