// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Partie analysieren": where was the game thrown away? For every position of the game from
// the start to the current move, its theoretical value for the side to move; for every move
// whether it kept that value, and for a move that lost it (won -> drawn or lost, drawn ->
// lost) the columns that would have kept it. The analysis solver answers (exact_analysis.h:
// the exact solver with the available position databases as known results); the positions
// are taken from the end of the game backwards, so its table already holds what the
// earlier, harder positions need.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Values are search values for the side to move, as the evaluation of all moves gives them:
// a win at the p-th ply from the position 1000 - p, a loss -(1000 - p), a draw 0; +-850
// (BookValue) a win or loss whose distance was not measured; -1020 (-NoValue) undecided.
enum class Verdict : int8_t { Lost = -1, Drawn = 0, Won = 1, Undecided = 2 };
Verdict VerdictOf(int value);

// The value of a move for its mover, from the value of the position it leads to (for the
// opponent, who is to move there): the sign turns and a known distance grows by the move.
int ValueOfMove(int valueAfter);

// "+ (7)", "- (Buch)", "=" for a draw, "?" undecided.
std::string ReviewValueText(int value);

struct ReviewedMove {
  int ply = 0;     // 1 = the first move of the game
  int column = 0;  // 1..7
  int before = 0;  // value of the position before the move, for the mover
  int after = 0;   // value of the move itself, for the mover (ValueOfMove of the next position)
  bool mistake = false;
  bool betterKnown = false;  // the better columns were all judged (not cut short by a stop)
  uint8_t better = 0;        // bit c - 1: column c would have kept `before`; only on mistakes

  bool Better(int c) const { return (better >> (c - 1)) & 1; }
};

struct GameReview {
  std::string moves;                // the reviewed game, column digits
  std::vector<int> positions;       // [k]: value of the position after k moves, for its side to move
  std::vector<ReviewedMove> plies;  // [k - 1]: move k
  int decided = 0;                  // positions decided so far, counted from the end of the game
  bool cancelled = false;           // a stop left the positions not reached undecided
  int64_t ms = 0;                   // time of the review so far

  int PositionCount() const { return static_cast<int>(positions.size()); }
};

// Tuning of a review. Exact distances cost more than won/drawn/lost alone, and most near the
// start of the game: below `exactFromDiscs` discs a position gets its verdict only.
struct ReviewOptions {
  int exactFromDiscs = 12;
};

// Reviews `moves` (column digits of a legal game, possibly ended by four in a row or a full
// board). After each decided position `progress` gets the review so far. StopSearch ends the
// review early. The positions are spread over the analysis threads (analysis_threads.h); the
// moves are judged and `progress` called on the calling thread.
GameReview ReviewMoves(const std::string& moves, const ReviewOptions& options = {},
                       void (*progress)(const GameReview&) = nullptr);

// The engine command EngineCommandCode::ReviewGame: reviews MoveRecord[0 .. MoveCount - 1] with reports:
// busy cursor and locked controls, the status "position k of n" and ReportReview after each
// position, "fertig" (or "abgebrochen") at the end. Returns the review.
GameReview ReviewGame();
