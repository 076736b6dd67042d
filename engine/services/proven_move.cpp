// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/proven_move.h"

#include <limits>

#include "engine/core/position.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"

CountedTime ProofCountedTime;

namespace {

// The limits hold for the proof only: the analysis commands share the solver.
class LimitScope {
 public:
  LimitScope(solver::Solver& solver, std::chrono::steady_clock::time_point deadline, uint64_t nodeBudget,
             const std::atomic<bool>* cancel)
      : solver_(solver) {
    if (deadline != std::chrono::steady_clock::time_point::max()) solver_.SetDeadline(deadline);
    solver_.SetNodeBudget(nodeBudget);
    solver_.SetCancelFlag(cancel);
  }
  ~LimitScope() {
    solver_.ClearDeadline();
    solver_.SetNodeBudget(std::numeric_limits<uint64_t>::max());
    solver_.SetCancelFlag(nullptr);
  }
  LimitScope(const LimitScope&) = delete;
  LimitScope& operator=(const LimitScope&) = delete;

 private:
  solver::Solver& solver_;
};

class Proof {
 public:
  Proof(solver::Solver& solver, const solver::Bitboard& board) : solver_(solver), board_(board) {}
  ProvenMove Run(const int (&preference)[7]);

 private:
  // False when the run was cut short; its answer then means nothing. A node budget counts
  // each step of the proof on its own.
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

uint64_t ChargedProofNodes(uint64_t proofNodes) {
  if (!ProofCountedTime.Counted()) return proofNodes;
  return proofNodes * ProofCountedTime.searchNodesPerMs / ProofCountedTime.proofNodesPerMs;
}

bool ProofBesideSearch() { return !ProofCountedTime.Counted() && std::thread::hardware_concurrency() >= 2; }

ProvenMove FindProvenMove(const solver::Bitboard& board, const int (&preference)[7], std::chrono::milliseconds budget) {
  solver::Solver& solver = exact::AnalysisSolver();
  const uint64_t ms = static_cast<uint64_t>(budget.count() > 0 ? budget.count() : 0);
  const bool counted = ProofCountedTime.Counted();
  const LimitScope limits(
      solver, counted ? std::chrono::steady_clock::time_point::max() : std::chrono::steady_clock::now() + budget,
      counted ? ms * ProofCountedTime.proofNodesPerMs : std::numeric_limits<uint64_t>::max(), nullptr);
  return Proof(solver, board).Run(preference);
}

ProofBeside::ProofBeside(const solver::Bitboard& board, const int (&preference)[7],
                         std::chrono::steady_clock::time_point deadline) {
  int order[7];
  for (int k = 0; k < 7; ++k) order[k] = preference[k];
  solver::Solver& solver = exact::AnalysisSolver();  // built here, not on the clock of the thread
  thread_ = std::thread([this, &solver, board, order, deadline] {
    const LimitScope limits(solver, deadline, std::numeric_limits<uint64_t>::max(), &cancel_);
    result_ = Proof(solver, board).Run(order);
    // A settled root ends the search now; a stop already there (the window's, or the end of
    // the search) is left as it is.
    uint8_t running = 0;
    if (result_.column != 0) MainEngine.StopSearch.compare_exchange_strong(running, 1, std::memory_order_relaxed);
  });
}

ProvenMove ProofBeside::Finish(bool cancel) {
  if (cancel) cancel_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
  return result_;
}

ProofBeside::~ProofBeside() { Finish(true); }
