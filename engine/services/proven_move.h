// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The master's proof at the root: the exact solver with the position databases tries to
// settle the position. A settled position is played perfectly: the fastest win, a move that
// keeps the draw, or the longest defence of a loss. The heuristic search, which only
// estimates, gives away won and drawn middle games that the solver settles in milliseconds.
//
// The proof never takes time from the search. With two or more cores it runs on a thread of
// its own beside the search for the whole time per move (ProofBeside); with one core, or in a
// seeded run that must repeat its moves, it gets what the search leaves of the time per move
// (FindProvenMove after the search).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "engine/services/engine_options.h"
#include "engine/solver/bitboard.h"


struct ProvenMove {
  int column = 0;      // 1..7; 0: not settled in time
  int value = 0;       // search value for the side to move: 1000 - p a win at ply p, -(1000 - p)
                       // a loss, 850 a win whose distance was not measured in time, 0 a draw
  uint32_t depth = 0;  // plies the proof reaches: to the four, or to the end of the game
  uint64_t nodes = 0;  // solver positions visited, settled or not
  // Columns shown to give the value away (bit c - 1 for column c), known even when the proof
  // did not settle: in a won position they do not win, in a drawn one they lose.
  uint8_t refuted = 0;
};

// The proof's positions as the search's node count charges them: as they are on the clock,
// at the search's rate against the proof's when time is counted in positions.
uint64_t ChargedProofNodes(uint64_t proofNodes, const CountedTime& counted);

// Whether the proof runs beside the search: two or more cores, and time on the clock.
bool ProofBesideSearch(const CountedTime& counted);

// The proof of `board` within `budget` (on the clock, or in positions when `counted` says so).
// Among the columns that keep the proven result, the first of `preference` (columns 1..7, the
// root order of the search) is played, so that the search's taste still chooses between equal
// moves. A won position whose exact distance does not come in time still gets a winning
// column; a lost one then gets none. StopSearch ends it unsettled.
ProvenMove FindProvenMove(const solver::Bitboard& board, const int (&preference)[7], std::chrono::milliseconds budget,
                          const CountedTime& counted = {});

// The proof on a thread of its own, started at construction. It gives up at `deadline` (none:
// time_point::max()), at StopSearch, or when Finish cancels it. When it settles the root it
// stops the search at once (StopSearch), so that the proven move is played without waiting;
// the move computation then clears that stop as a command begins.
class ProofBeside {
 public:
  ProofBeside(const solver::Bitboard& board, const int (&preference)[7],
              std::chrono::steady_clock::time_point deadline);
  ~ProofBeside();
  ProofBeside(const ProofBeside&) = delete;
  ProofBeside& operator=(const ProofBeside&) = delete;

  // Waits for the proof to end, by its deadline at the latest; with `cancel`, ends it at once.
  // What it settled (column 0: nothing). Once only.
  ProvenMove Finish(bool cancel);

 private:
  std::atomic<bool> cancel_{false};
  ProvenMove result_;
  std::thread thread_;
};
