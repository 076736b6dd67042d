// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The master's proof at the root: before the heuristic search, the exact solver with the
// position databases tries to settle the position within a share of the time per move. A
// settled position is played perfectly: the fastest win, a move that keeps the draw, or the
// longest defence of a loss. The heuristic search, which only estimates, gave away won and
// drawn middle games at short times that the solver settles in milliseconds.
#pragma once

#include <chrono>
#include <cstdint>

// Nonzero: the proof's time is counted in solver positions, this many a millisecond, instead
// of on the clock, so that a seeded run of the command-line tool repeats its moves.
extern uint64_t ProofNodesPerMs;

struct ProvenMove {
  int column = 0;      // 1..7; 0: not settled in time
  int value = 0;       // search value for the side to move: 1000 - p a win at ply p, -(1000 - p)
                       // a loss, 850 a win whose distance was not measured in time, 0 a draw
  uint32_t depth = 0;  // plies the proof reaches: to the four, or to the end of the game
  uint64_t nodes = 0;  // solver positions visited, settled or not
};

// The proof for the side to move of the shared position. Among the columns that keep the
// proven result, the first of `preference` (columns 1..7, the root order of the search) is
// played, so that the search's taste still chooses between equal moves. A won position whose
// exact distance does not come in time still gets a winning column; a lost one then gets
// none (the search's guess at the longest defence is kept). StopSearch ends it unsettled.
ProvenMove FindProvenMove(const int (&preference)[7], std::chrono::milliseconds budget);
