// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain negamax solver used only by the tests, as an independent judge of the engine.
// It has its own board and shares nothing with the engine: no table, no move-ordering
// tables, no threat detection; just alpha-beta over a 7 x 6 grid.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace reference {

class Board {
 public:
  // Plays a game given as column digits 1..7 from the empty board; nullopt when a digit is
  // bad, a column is full or a move follows a four in a row.
  static std::optional<Board> FromMoves(const std::string& moves) {
    Board board;
    for (char ch : moves) {
      if (ch < '1' || ch > '7') return std::nullopt;
      const int column = ch - '1';
      if (!board.CanPlay(column) || board.finished_) return std::nullopt;
      if (board.Wins(column)) board.finished_ = true;
      board.Play(column);
    }
    if (board.finished_) return std::nullopt;
    return board;
  }

  int Discs() const { return discs_; }
  bool CanPlay(int column) const { return heights_[column] < 6; }

  // True when the side to move completes four by playing `column`.
  bool Wins(int column) const {
    const int row = heights_[column];
    const int me = Mover();
    if (row >= 3 && cells_[column][row - 1] == me && cells_[column][row - 2] == me && cells_[column][row - 3] == me)
      return true;
    for (int dr = -1; dr <= 1; ++dr) {  // sideways lines: dc = 1, dr = -1, 0, +1
      int count = 0;
      for (int side = -1; side <= 1; side += 2)
        for (int step = 1; step <= 3; ++step) {
          const int c = column + side * step;
          const int r = row + side * step * dr;
          if (c < 0 || c > 6 || r < 0 || r > 5 || cells_[c][r] != me) break;
          ++count;
        }
      if (count >= 3) return true;
    }
    return false;
  }

  void Play(int column) { cells_[column][heights_[column]++] = Mover(), ++discs_; }
  void Undo(int column) { cells_[column][--heights_[column]] = 0, --discs_; }

 private:
  int Mover() const { return discs_ % 2 == 0 ? 1 : 2; }

  std::array<std::array<int, 6>, 7> cells_{};  // [column][row from the bottom]
  std::array<int, 7> heights_{};
  int discs_ = 0;
  bool finished_ = false;
};

// Exact score for the side to move: 0 a draw; otherwise 22 minus the number of discs the
// winner has played when its four is completed, positive when the side to move wins.
inline int Negamax(Board& board, int alpha, int beta) {
  if (board.Discs() == 42) return 0;
  for (int column = 0; column < 7; ++column)
    if (board.CanPlay(column) && board.Wins(column)) return (43 - board.Discs()) / 2;
  static constexpr int kOrder[7] = {3, 2, 4, 1, 5, 0, 6};
  int best = -100;
  for (int column : kOrder) {
    if (!board.CanPlay(column)) continue;
    board.Play(column);
    const int value = -Negamax(board, -beta, -alpha);
    board.Undo(column);
    if (value > best) best = value;
    if (value > alpha) alpha = value;
    if (alpha >= beta) break;
  }
  return best;
}

inline int ExactScore(Board board) { return Negamax(board, -100, 100); }

// +1 the side to move wins, 0 draw, -1 it loses (a narrow window, so much faster).
inline int Outcome(Board board) {
  const int value = Negamax(board, -1, 1);
  return (value > 0) - (value < 0);
}

}  // namespace reference
