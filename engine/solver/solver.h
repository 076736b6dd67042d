// Exact Connect Four solver: negamax with alpha-beta over bitboards, a shared transposition
// table and null-window probes. Scores follow the usual convention: positive when the side to
// move wins, 22 minus the number of discs the winner has played when the four is completed;
// 0 for a draw.
#pragma once

#include <cstdint>
#include <limits>

#include "bitboard.h"
#include "transposition_table.h"

namespace solver {

enum class Outcome { Loss = -1, Draw = 0, Win = 1 };

class Solver {
 public:
  explicit Solver(TranspositionTable& table) : table_(table) {}

  // Exact score of the position (the game must not be over).
  int Score(const Bitboard& board);
  // Win, draw or loss only: one null-window probe around zero and at most one more.
  Outcome Solve(const Bitboard& board);

  uint64_t Nodes() const { return nodes_; }
  void ResetNodes() { nodes_ = 0; }

  // A run that passes this many nodes gives up; Aborted() then tells so and the result is
  // meaningless. Nothing of an abandoned search enters the table.
  void SetNodeBudget(uint64_t budget) { budget_ = budget; }
  bool Aborted() const { return aborted_; }

 private:
  int Search(const Bitboard& board, int alpha, int beta);

  TranspositionTable& table_;
  uint64_t nodes_ = 0;
  uint64_t budget_ = std::numeric_limits<uint64_t>::max();
  bool aborted_ = false;
};

}  // namespace solver
