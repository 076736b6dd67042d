// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact-score database of an opening depth, made in independent chunks: the positions
// after `plies` plies (one per mirror pair, in code order) are cut into equal spans, each
// span is solved by one process into a chunk file of its own, and a merge joins the chunk
// files into the database once every one is there. A chunk file is written whole or not at
// all, so a stopped run loses only the chunk it was solving, and chunks can be solved in any
// order on any number of machines.
//
// A record is 7 bytes in the layout of the position databases (database_record.h): the
// position code with 64 plus the exact score for the side to move in its low 7 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/solver/solver.h"
#include "tools/databases/positions.h"

namespace solver {

constexpr unsigned ExactScoreBias = 64;

inline uint64_t ExactRecord(uint64_t code, int score) { return code | (ExactScoreBias + score); }
inline int ExactScoreOf(uint64_t record) { return static_cast<int>(record & 0x7F) - static_cast<int>(ExactScoreBias); }

// Positions [first, last) of `positions` that chunk `chunk` of `chunks` covers: equal shares,
// the larger ones first.
std::pair<size_t, size_t> ChunkSpan(size_t positions, int chunks, int chunk);

// "exact.8.chunk-0017-of-0200"
std::string ChunkFileName(int plies, int chunk, int chunks);

// The records of positions [first, last), each scored by `solver` in order (neighbours in
// code order share most of their subtrees, so one table serves the whole span).
std::vector<uint64_t> SolveSpan(const std::vector<ListedPosition>& positions, size_t first, size_t last, Solver& solver,
                                std::ostream* progress);

struct MergeReport {
  bool ok = false;
  std::string error;         // the first chunk that is missing or wrong
  std::vector<int> missing;  // chunks without a file
  std::vector<uint64_t> records;
};

// Reads every chunk file of `folder` and checks that each holds exactly its span's positions
// in order, each with a score a position of that depth can have. The records of the whole
// database on success.
MergeReport MergeChunks(const std::vector<ListedPosition>& positions, int plies, int chunks, const std::string& folder);

}  // namespace solver
