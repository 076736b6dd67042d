// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/proven_move.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/position.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"


namespace {

// The limits hold for the proof only: the analysis commands share the solver.
class LimitScope {
 public:
  LimitScope(solver::Solver& solver, std::chrono::steady_clock::time_point deadline, const std::atomic<bool>* cancel)
      : solver_(solver) {
    if (deadline != std::chrono::steady_clock::time_point::max()) solver_.SetDeadline(deadline);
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

// Probes of at most this many positions come first: a column that gives the value away is
// mostly refuted within them, while showing that a column keeps the value takes its whole
// tree. Refuted columns are then known even when the proof does not settle in time.
constexpr uint64_t QuickProbeNodes = 20000;

class Proof {
 public:
  // `budget`: positions for the whole proof (each step gets what the ones before left).
  Proof(solver::Solver& solver, const solver::Bitboard& board, uint64_t budget)
      : solver_(solver), board_(board), budget_(budget) {}
  ProvenMove Run(const int (&preference)[7]);

 private:
  enum class Probe { Keeps, GivesAway, Unknown, Over };

  uint64_t Left() const { return budget_ > move_.nodes ? budget_ - move_.nodes : 0; }
  // Before a step of the proof: it may use what the budget has left.
  void Allow(uint64_t nodes) { solver_.SetNodeBudget(std::min(nodes, Left())); }
  // False when the step was cut short; its answer then means nothing.
  bool Counted() {
    move_.nodes += solver_.Nodes();
    solver_.ResetNodes();
    return !solver_.Aborted();
  }
  // Whether the position after `column` scores at most `most` for the opponent, within
  // `nodes` positions: Unknown when those ran out, Over when the proof's own limits ended it.
  Probe Try(int column, int most, uint64_t nodes);
  // The first preferred column whose position scores at most `most` for the opponent; 0 when
  // the limits came first. With `sign`, the quick probes go first and the columns shown to
  // give the value away are noted.
  int KeepingColumn(const int (&preference)[7], int most, bool sign);
  ProvenMove Unsettled() const { return {0, 0, 0, move_.nodes, move_.refuted}; }

  solver::Solver& solver_;
  solver::Bitboard board_;
  uint64_t budget_;
  ProvenMove move_;
};

Proof::Probe Proof::Try(int column, int most, uint64_t nodes) {
  const uint64_t left = Left();
  const uint64_t allowed = std::min(nodes, left);
  solver_.SetNodeBudget(allowed);
  solver::Bitboard child = board_;
  child.PlayColumn(column - 1);
  const bool givesAway = solver_.ScoresAtLeast(child, most + 1);
  const uint64_t used = solver_.Nodes();
  const bool aborted = solver_.Aborted();
  move_.nodes += used;
  solver_.ResetNodes();
  if (!aborted) return givesAway ? Probe::GivesAway : Probe::Keeps;
  return used > allowed && allowed < left ? Probe::Unknown : Probe::Over;
}

int Proof::KeepingColumn(const int (&preference)[7], int most, bool sign) {
  Probe quick[8] = {Probe::Unknown, Probe::Unknown, Probe::Unknown, Probe::Unknown,
                    Probe::Unknown, Probe::Unknown, Probe::Unknown, Probe::Unknown};
  if (sign) {
    for (int column : preference) {
      if (column < 1 || column > 7 || !board_.CanPlay(column - 1)) continue;
      quick[column] = Try(column, most, QuickProbeNodes);
      if (quick[column] == Probe::Over) return 0;
      if (quick[column] == Probe::GivesAway) move_.refuted |= uint8_t(1u << (column - 1));
    }
  }
  for (int column : preference) {
    if (column < 1 || column > 7 || !board_.CanPlay(column - 1)) continue;
    Probe probe = quick[column];
    if (probe == Probe::Unknown) probe = Try(column, most, UINT64_MAX);
    if (probe == Probe::Over || probe == Probe::Unknown) return 0;
    if (probe == Probe::Keeps) return column;
    if (sign) move_.refuted |= uint8_t(1u << (column - 1));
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
  Allow(UINT64_MAX);
  const solver::Outcome outcome = solver_.Solve(board_);
  if (!Counted()) return Unsettled();
  if (outcome == solver::Outcome::Draw) {
    move_.column = KeepingColumn(preference, 0, true);
    move_.depth = solver::Cells - plies;
    return move_.column ? move_ : Unsettled();
  }
  const bool won = outcome == solver::Outcome::Win;
  // Any winning column keeps the win, and the game ends before the board is full; a lost
  // position needs its distance to choose.
  if (won) {
    move_.column = KeepingColumn(preference, -1, true);
    if (move_.column == 0) return Unsettled();
    move_.value = BookValue;
    move_.depth = solver::Cells - plies;
  }
  Allow(UINT64_MAX);
  const int score = solver_.Score(board_, won ? 1 : exact::LowestScore(plies), won ? exact::HighestScore(plies) : -1);
  if (!Counted()) return won ? move_ : Unsettled();
  const int column = KeepingColumn(preference, -score, false);
  if (column == 0) return won ? move_ : Unsettled();
  move_.column = column;
  move_.value = exact::SearchValue(score, plies);
  move_.depth = static_cast<uint32_t>(exact::PliesToFour(score, plies));
  return move_;
}

}  // namespace

uint64_t ChargedProofNodes(uint64_t proofNodes, const CountedTime& counted) {
  if (!counted.Counted()) return proofNodes;
  return proofNodes * counted.searchNodesPerMs / counted.proofNodesPerMs;
}

bool ProofBesideSearch(const CountedTime& counted) {
  return !counted.Counted() && std::thread::hardware_concurrency() >= 2;
}

ProvenMove FindProvenMove(const solver::Bitboard& board, const int (&preference)[7], std::chrono::milliseconds budget,
                          const CountedTime& counted) {
  solver::Solver& solver = exact::AnalysisSolver();
  const uint64_t ms = static_cast<uint64_t>(budget.count() > 0 ? budget.count() : 0);
  const bool inPositions = counted.Counted();
  const LimitScope limits(
      solver, inPositions ? std::chrono::steady_clock::time_point::max() : std::chrono::steady_clock::now() + budget,
      nullptr);
  return Proof(solver, board, inPositions ? ms * counted.proofNodesPerMs : UINT64_MAX).Run(preference);
}

ProofBeside::ProofBeside(const solver::Bitboard& board, const int (&preference)[7],
                         std::chrono::steady_clock::time_point deadline) {
  int order[7];
  for (int k = 0; k < 7; ++k) order[k] = preference[k];
  solver::Solver& solver = exact::AnalysisSolver();  // built here, not on the clock of the thread
  thread_ = std::thread([this, &solver, board, order, deadline] {
    const LimitScope limits(solver, deadline, &cancel_);
    result_ = Proof(solver, board, UINT64_MAX).Run(order);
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
