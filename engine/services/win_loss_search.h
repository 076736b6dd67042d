// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "suche Gewinn" and "suche Verlust": a proof search for a forced win of the side to move,
// or for a forced loss whatever it plays, deepened two plies at a time until it is proven,
// the end of the game lies within the depth, or the user cancels. Proven results go into
// the user book for the position after the found move and for the position itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/engine_options.h"
#include "engine/solver/bitboard.h"

namespace solver {
class Solver;
}

// What the last search found, for the command-line tool.
struct WinLossResult {
  bool proven = false;  // a win (win search) or a loss (loss search) was proven
  int column = 0;       // the best root move (0 before any search)
  int value = 0;        // its value for the side to move
  uint32_t depth = 0;   // the depth reached (IterationDepth)
  std::string status;   // the closing status text
  int32_t ms = 0;
  uint64_t nodes = 0;
};

// Runs on the engine thread for EngineCommandCode::SearchWin (win) and SearchLoss (!win) and
// returns what it found. Returns at once, without a report and with an empty result, when the
// game is over. A proven result goes into the user book when options.AnalysisUserBook says so.
WinLossResult SearchWinLoss(bool win, const EngineOptions& options);

struct WinLossProof;

// The search taken apart, for a caller that solves several positions at once (the
// command-line tool with more than one analysis thread). Made on the current position, it
// settles what needs no search; otherwise Solve() runs the solver on any thread, never
// touching the shared position. Finish() wants the same position set up again and runs after
// the Finish() of every job made before this one: it gives the result SearchWinLoss would
// have returned, with `ms` as its time, and writes the same user-book records. No reports,
// flags or table clearing.
class WinLossJob {
 public:
  // `userBook`: as EngineOptions::AnalysisUserBook.
  WinLossJob(bool win, bool userBook);
  ~WinLossJob();
  WinLossJob(const WinLossJob&) = delete;
  WinLossJob& operator=(const WinLossJob&) = delete;

  bool NeedsSolver() const { return needsSolver_; }
  void Solve(solver::Solver& solver);
  WinLossResult Finish(int32_t ms);

 private:
  bool win_;
  bool userBook_;
  bool needsSolver_ = false;
  solver::Bitboard board_{};
  std::array<int, 7> order_{};
  std::unique_ptr<WinLossProof> proof_;
};
