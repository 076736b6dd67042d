// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/test_set_bench.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>

namespace solver {

// Reads pairs of moves and expected score from a file, solves each position and tallies the
// result. The table is cleared once per set, so later positions profit from entries stored by
// earlier ones, while the node count restarts for each position. An unreadable file yields a
// result with no positions.
BenchResult BenchTestSet(const std::string& path, Solver& solver, TranspositionTable& table,
                         const BenchOptions& options) {
  using Clock = std::chrono::steady_clock;
  BenchResult result;
  std::ifstream in(path);
  result.readable = static_cast<bool>(in);
  // Every set starts from an empty table, as a user's single run would.
  table.Clear();
  solver.SetNodeBudget(options.nodeBudget ? options.nodeBudget : std::numeric_limits<uint64_t>::max());
  const Clock::time_point start = Clock::now();
  const std::clock_t cpuStart = std::clock();
  std::string moves;
  int expected;
  while (in >> moves >> expected) {
    if (options.maxPositions && result.positions >= options.maxPositions) break;
    // The clock is read only between positions, so a long solve can run past the limit.
    if (options.secondsPerSet > 0 &&
        std::chrono::duration<double>(Clock::now() - start).count() >= options.secondsPerSet)
      break;
    Bitboard board;
    if (!ParseMoves(moves, board)) continue;
    ++result.positions;
    solver.ResetNodes();
    int got = options.weak ? static_cast<int>(solver.Solve(board)) : solver.Score(board);
    // Reduces a score to its sign, -12 to -1 for instance, to compare with the numeric value of
    // the Outcome.
    if (options.weak) expected = (expected > 0) - (expected < 0);
    result.nodes += solver.Nodes();
    // An aborted solve has no answer to compare, but its nodes are already counted.
    if (solver.Aborted()) continue;
    ++result.finished;
    if (got != expected) {
      if (result.mismatches++ == 0)
        result.firstMismatch = moves + " expected " + std::to_string(expected) + " got " + std::to_string(got);
    }
  }
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  solver.SetNodeBudget(std::numeric_limits<uint64_t>::max());
  return result;
}

}  // namespace solver
