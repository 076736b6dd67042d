// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/exact_chunks.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "tools/databases/database_generator.h"
#include "tools/databases/database_record.h"

namespace solver {

// Cuts the position list into consecutive spans, turns a span into records and joins the chunk
// files again. Spans are plain indexes into the list, so solving and merging must use the same
// list and chunk count; the file name carries the depth and the count to keep different cuts
// apart. The remainder goes one each to the first chunks: 10 positions in 4 chunks give [0, 3),
// [3, 6), [6, 8) and [8, 10).
std::pair<size_t, size_t> ChunkSpan(size_t positions, int chunks, int chunk) {
  const size_t share = positions / static_cast<size_t>(chunks);
  const size_t larger = positions % static_cast<size_t>(chunks);
  const size_t k = static_cast<size_t>(chunk);
  const size_t first = k * share + (k < larger ? k : larger);
  return {first, first + share + (k < larger ? 1 : 0)};
}

std::string ChunkFileName(int plies, int chunk, int chunks) {
  char name[64];
  std::snprintf(name, sizeof name, "exact.%d.chunk-%04d-of-%04d", plies, chunk, chunks);
  return name;
}

std::vector<uint64_t> SolveSpan(const std::vector<ListedPosition>& positions, size_t first, size_t last, Solver& solver,
                                std::ostream* progress) {
  std::vector<uint64_t> records;
  records.reserve(last - first);
  for (size_t i = first; i < last; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const Bitboard board = positions[i].Board();
    // A full board leaves no move to search, so it is scored 0, a draw, without asking the solver.
    const int score = board.plies == Cells ? 0 : solver.Score(board);
    records.push_back(ExactRecord(positions[i].code, score));
    if (progress) {
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      *progress << i << ' ' << score << ' ' << took.count() << " s\n";
    }
  }
  return records;
}

MergeReport MergeChunks(const std::vector<ListedPosition>& positions, int plies, int chunks,
                        const std::string& folder) {
  MergeReport report;
  // Both divisions round toward zero: with 42 cells, 8 plies allow -17 to 17, and 7 plies allow
  // -17 to 18.
  const int lowest = -(Cells - plies) / 2;
  const int highest = (Cells + 1 - plies) / 2;
  for (int chunk = 0; chunk < chunks; ++chunk) {
    const std::string path = (std::filesystem::path(folder) / ChunkFileName(plies, chunk, chunks)).string();
    if (!std::filesystem::exists(path)) {
      report.missing.push_back(chunk);
      continue;
    }
    bool read = false;
    const std::vector<uint64_t> records = ReadDatabase(path, &read);
    const auto [first, last] = ChunkSpan(positions.size(), chunks, chunk);
    std::string wrong;
    // The size in bytes has to match as well, which rules out a file ending in a partial record.
    if (!read || std::filesystem::file_size(path) != (last - first) * RecordBytes) {
      wrong = "holds " + std::to_string(records.size()) + " records, not " + std::to_string(last - first);
    } else {
      for (size_t i = 0; i < records.size() && wrong.empty(); ++i) {
        const int score = ExactScoreOf(records[i]);
        if (CodeOf(records[i]) != positions[first + i].code)
          wrong = "record " + std::to_string(i) + " is not the position its place belongs to";
        else if (score < lowest || score > highest)
          wrong = "record " + std::to_string(i) + " has the score " + std::to_string(score) +
                  ", which no position with " + std::to_string(plies) + " discs can have";
      }
    }
    if (!wrong.empty()) {
      // The first bad chunk gives the message, but the loop goes on so that `missing` lists every
      // absent chunk.
      if (report.error.empty()) report.error = path + " " + wrong;
      continue;
    }
    // Spans follow one another in chunk order, so appending keeps the records in the order of
    // `positions`.
    report.records.insert(report.records.end(), records.begin(), records.end());
  }
  // A bad file takes precedence over absent ones in the message.
  if (report.error.empty() && !report.missing.empty())
    report.error =
        std::to_string(report.missing.size()) + " of " + std::to_string(chunks) + " chunks are not solved yet";
  report.ok = report.error.empty();
  // Chunks that passed before the failure were already appended; a failed merge must not hand out
  // a partial database.
  if (!report.ok) report.records.clear();
  return report;
}

}  // namespace solver
