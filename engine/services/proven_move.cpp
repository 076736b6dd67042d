// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/proven_move.h"

#include <limits>

#include "engine/core/position.h"
#include "engine/services/exact_analysis.h"

uint64_t ProofNodesPerMs = 0;

namespace {

// The limit holds for the proof only: the analysis commands share the solver. A node budget
// counts each step of the proof on its own.
class DeadlineScope {
 public:
  DeadlineScope(solver::Solver& solver, std::chrono::milliseconds budget) : solver_(solver) {
    if (ProofNodesPerMs > 0)
      solver_.SetNodeBudget(static_cast<uint64_t>(budget.count()) * ProofNodesPerMs);
    else
      solver_.SetDeadline(std::chrono::steady_clock::now() + budget);
  }
  ~DeadlineScope() {
    solver_.ClearDeadline();
    solver_.SetNodeBudget(std::numeric_limits<uint64_t>::max());
  }
  DeadlineScope(const DeadlineScope&) = delete;
  DeadlineScope& operator=(const DeadlineScope&) = delete;

 private:
  solver::Solver& solver_;
};

class Proof {
 public:
  Proof(solver::Solver& solver, const solver::Bitboard& board) : solver_(solver), board_(board) {}
  ProvenMove Run(const int (&preference)[7]);

 private:
  // False when the run was cut short; its answer then means nothing.
  bool Counted() {
    move_.nodes += solver_.Nodes();
    solver_.ResetNodes();
    return !solver_.Aborted();
  }
  // The first preferred column whose position scores at most `most` for the opponent.
  int KeepingColumn(const int (&preference)[7], int most);

  solver::Solver& solver_;
  solver::Bitboard board_;
  ProvenMove move_;
};

int Proof::KeepingColumn(const int (&preference)[7], int most) {
  for (int column : preference) {
    if (column < 1 || column > 7 || !board_.CanPlay(column - 1)) continue;
    solver::Bitboard child = board_;
    child.PlayColumn(column - 1);
    const bool keeps = !solver_.ScoresAtLeast(child, most + 1);
    if (!Counted()) return 0;
    if (keeps) return column;
  }
  return 0;
}

// The sign first, which the databases make cheap, and a column that keeps it; then the
// distance of a win or loss within the bounds the sign gives, and the column that keeps that.
ProvenMove Proof::Run(const int (&preference)[7]) {
  const int plies = board_.plies;
  for (int column : preference) {
    if (column >= 1 && column <= 7 && board_.CanPlay(column - 1) && board_.CompletesFour(column - 1))
      return {column, WinValue - 1, 1, 0};
  }
  solver_.ResetNodes();
  const solver::Outcome outcome = solver_.Solve(board_);
  if (!Counted()) return {0, 0, 0, move_.nodes};
  if (outcome == solver::Outcome::Draw) {
    move_.column = KeepingColumn(preference, 0);
    move_.depth = solver::Cells - plies;
    return move_.column ? move_ : ProvenMove{0, 0, 0, move_.nodes};
  }
  const bool won = outcome == solver::Outcome::Win;
  // Any winning column keeps the win, and the game ends before the board is full; a lost
  // position needs its distance to choose.
  if (won) {
    move_.column = KeepingColumn(preference, -1);
    if (move_.column == 0) return {0, 0, 0, move_.nodes};
    move_.value = BookValue;
    move_.depth = solver::Cells - plies;
  }
  const int score = solver_.Score(board_, won ? 1 : exact::LowestScore(plies), won ? exact::HighestScore(plies) : -1);
  if (!Counted()) return won ? move_ : ProvenMove{0, 0, 0, move_.nodes};
  const int column = KeepingColumn(preference, -score);
  if (column == 0) return won ? move_ : ProvenMove{0, 0, 0, move_.nodes};
  move_.column = column;
  move_.value = exact::SearchValue(score, plies);
  move_.depth = static_cast<uint32_t>(exact::PliesToFour(score, plies));
  return move_;
}

}  // namespace

ProvenMove FindProvenMove(const int (&preference)[7], std::chrono::milliseconds budget) {
  solver::Solver& solver = exact::AnalysisSolver();
  const DeadlineScope deadline(solver, budget);
  return Proof(solver, exact::CurrentBoard()).Run(preference);
}
