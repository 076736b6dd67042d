// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exact Connect Four solver: negamax with alpha-beta over bitboards, a shared transposition
// table and null-window probes. Scores follow the usual convention: positive when the side to
// move wins, 22 minus the number of discs the winner has played when the four is completed;
// 0 for a draw.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/solver/bitboard.h"
#include "engine/solver/known_results.h"
#include "engine/solver/solver_table.h"

namespace solver {

enum class Outcome { Loss = -1, Draw = 0, Win = 1 };

class Solver {
 public:
  explicit Solver(TranspositionTable& table) : table_(table) {}

  // Exact score of the position (the game must not be over).
  int Score(const Bitboard& board);
  // The exact score when it is known to lie within [low, high]; bounds that are wrong give
  // a wrong answer, bounds that are wide only cost time.
  int Score(const Bitboard& board, int low, int high);
  // Win, draw or loss only: one null-window probe around zero and at most one more.
  Outcome Solve(const Bitboard& board);
  // Whether the exact score is at least `score`: one null-window probe. High thresholds are
  // cheap, because a win that must come soon bounds the depth of the search.
  bool ScoresAtLeast(const Bitboard& board, int score);

  uint64_t Nodes() const { return nodes_; }
  void ResetNodes() {
    nodes_ = 0;
    knownAnswers_ = 0;
  }

  // A run that passes this many nodes gives up; Aborted() then tells so and the result is
  // meaningless. Nothing of an abandoned search enters the table.
  void SetNodeBudget(uint64_t budget) { budget_ = budget; }
  bool Aborted() const { return aborted_; }

  // A set flag ends the run within a few thousand nodes, as the budget does (Aborted()).
  // The flag belongs to the caller and must outlive the runs; nullptr: no flag.
  void SetStopFlag(const std::atomic<uint8_t>* stop) { stop_ = stop; }
  // A second flag of the same kind, for a caller that must end one run of a shared solver
  // without touching the flag the others stop it by; nullptr: none.
  void SetCancelFlag(const std::atomic<bool>* cancel) { cancel_ = cancel; }

  // Runs also give up (Aborted()) once the clock passes the deadline; checked as seldom as
  // the flags. Move play gives the proof a share of its time this way.
  void SetDeadline(std::chrono::steady_clock::time_point deadline) {
    deadline_ = deadline;
    hasDeadline_ = true;
  }
  void ClearDeadline() { hasDeadline_ = false; }

  // The stored exact scores of the first plies (opening_scores.h) answer those positions.
  // On by default; the tool that computes them switches them off.
  void UseStoredScores(bool use) { storedScores_ = use; }

  // Proven results from outside (the position databases), or nullptr. Owned by the caller.
  void SetKnownResults(const KnownResults* known) { known_ = known; }
  // How often a known result answered a position since the last ResetNodes().
  uint64_t KnownAnswers() const { return knownAnswers_; }

 private:
  int Search(const Bitboard& board, int alpha, int beta);
  int SearchEndgame(const Bitboard& board, int alpha, int beta);
  bool ShouldStop();

  // The table for a node with `empty` empty cells.
  TranspositionTable& TableFor(int empty);
  void FollowClears();

  // A small table of this solver's own for the nodes a few plies above the end-game nodes:
  // the most numerous of the table's nodes, with results worth little beyond their own
  // subtree. Kept small, it stays in the processor's caches. A copy of the solver starts
  // with an empty table of its own.
  struct NearTable {
    NearTable();
    NearTable(const NearTable&) : NearTable() {}
    NearTable& operator=(const NearTable&) { return *this; }
    std::unique_ptr<TranspositionTable> table;
    uint64_t clears = 0;  // the shared table's clearings it has followed
  };

  TranspositionTable& table_;
  NearTable near_;
  uint64_t nodes_ = 0;
  uint64_t knownAnswers_ = 0;
  uint64_t budget_ = std::numeric_limits<uint64_t>::max();
  const std::atomic<uint8_t>* stop_ = nullptr;
  const std::atomic<bool>* cancel_ = nullptr;
  std::chrono::steady_clock::time_point deadline_{};
  bool hasDeadline_ = false;
  const KnownResults* known_ = nullptr;
  bool storedScores_ = true;
  bool aborted_ = false;
};

}  // namespace solver
