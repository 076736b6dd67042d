// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/bitboard.h"

namespace solver {

// Builds boards from move strings or from disc sets. Moves are replayed one at a time, so a
// failure leaves `board` at the position before the offending move.
bool ParseMoves(std::string_view moves, Bitboard& board, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  board = Bitboard{};
  for (size_t i = 0; i < moves.size(); ++i) {
    const char digit = moves[i];
    if (digit < '1' || digit > '7')
      return fail("move " + std::to_string(i + 1) + ": '" + digit + "' is not a column 1-7");
    const int column = digit - '1';
    if (!board.CanPlay(column)) return fail("move " + std::to_string(i + 1) + ": column " + digit + " is full");
    // Playing swaps the sides, so the latest disc is in Opponent(): a string may end on a four but
    // not go on.
    if (HasFour(board.Opponent())) return fail("move " + std::to_string(i + 1) + ": the game is already over");
    board.PlayColumn(column);
  }
  return true;
}

Bitboard FromDiscs(uint64_t yellow, uint64_t occupied) {
  Bitboard board;
  board.occupied = occupied;
  board.plies = __builtin_popcountll(occupied);
  // After an odd count red is to move, and the xor leaves red's discs.
  board.mover = (board.plies % 2 == 0) ? yellow : (occupied ^ yellow);
  return board;
}

}  // namespace solver
