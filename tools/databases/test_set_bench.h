// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the solver over a file of scored positions ("MOVES SCORE" per line) and measures it:
// how many it solved, how many disagree with the file, time and nodes per position.
#pragma once

#include <cstdint>
#include <string>

#include "engine/solver/solver.h"

namespace solver {

struct BenchOptions {
  bool weak = false;         // compare signs only (a weak solve)
  uint64_t nodeBudget = 0;   // per position; 0 = none. Positions over budget count as unfinished.
  double secondsPerSet = 0;  // stop the set after this long; 0 = none
  size_t maxPositions = 0;   // 0 = all
};

struct BenchResult {
  bool readable = false;
  size_t positions = 0;  // attempted
  size_t finished = 0;
  size_t mismatches = 0;
  double seconds = 0;     // wall time, over the finished and unfinished positions alike
  double cpuSeconds = 0;  // processor time of this process: fair on a shared machine
  uint64_t nodes = 0;
  std::string firstMismatch;
};

BenchResult BenchTestSet(const std::string& path, Solver& solver, TranspositionTable& table,
                         const BenchOptions& options);

}  // namespace solver
