// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "alle Züge bewerten": the game-theoretic value of every column of the current position.
// Immediate wins, forced blocks, the books and the user book decide what they can; the exact
// solver proves the rest, helped by the position databases that are available. A column is
// only ever decided by a proof: without a database the solver searches on.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/position.h"
#include "engine/services/engine_options.h"
#include "engine/services/reports.h"

namespace solver {
class Solver;
}

// What an evaluation found, per column 1..7 for the side to move: 999 an immediate win, -998
// lost at once, 850 a book move, the stored value of a user-book text (won "+ [k]"
// 1000 - k, lost "- [k]" -(1000 - k), drawn 0), the proven search value, 0 drawn; -1020 for
// a full or undecided column. Index 0 is unused.
struct ColumnValues {
  std::array<int32_t, 8> value = {-NoValue, -NoValue, -NoValue, -NoValue, -NoValue, -NoValue, -NoValue, -NoValue};
  // Cancelled (StopSearch) before every column was decided: the undecided ones stay -1020
  // and none was declared drawn.
  bool cancelled = false;

  int32_t Best() const { return *std::max_element(value.begin() + 1, value.end()); }
};

// Runs the evaluation on the engine thread. With `reports` it shows each column's text in
// the column layout, locks and unlocks the controls, clears the table before and after and
// writes every decided column into the user book; without, it only computes (the random
// opening). A finished game has no column to value: every one is -1020 at once. Of `options`
// it reads whether the user book takes part (AnalysisUserBook).
ColumnValues EvaluateAll(bool reports, const EngineOptions& options);

class Evaluation;

// The evaluation taken apart, for a caller that evaluates several positions at once (the
// command-line tool with more than one analysis thread). Made on the current position, it
// decides what the immediate fours, the books and the user book decide and leaves the rest
// to Jobs() solver jobs, which run on any thread and never touch the shared position.
// Finish() wants the same position set up again and runs after the Finish() of every
// evaluation made before this one: it decides the solved columns, writes them into the user
// book as EvaluateAll does, and gives the values. No reports, flags or table clearing: the
// caller is no engine command.
class ColumnEvaluation {
 public:
  // `userBook`: the user book takes part, as EngineOptions::AnalysisUserBook says.
  explicit ColumnEvaluation(bool userBook);
  ~ColumnEvaluation();
  ColumnEvaluation(const ColumnEvaluation&) = delete;
  ColumnEvaluation& operator=(const ColumnEvaluation&) = delete;

  int Jobs() const;
  void Solve(solver::Solver& solver, int job);
  ColumnValues Finish();
  // Each column's text as the information field would show it; "?" for one never shown.
  const SearchInfoTexts& Texts() const;
  uint64_t Nodes() const;

 private:
  std::unique_ptr<Evaluation> evaluation_;
};
