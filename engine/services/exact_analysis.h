// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver as the analysis commands use it. One solver and table serve the whole
// program: an entry holds a bound on a position's exact score, true whatever command stored
// it, so the table is kept from command to command instead of being cleared. The engine's
// StopSearch ends its runs; the position databases that are available answer as known
// results (a missing or untrusted one is simply not asked, and the solver searches on).
#pragma once

#include <cstdint>

#include "engine/solver/solver.h"

namespace exact {

// The shared position as the solver sees it.
solver::Bitboard CurrentBoard();

// The analysis solver, its table built on first use. Its known results are the databases
// available when a position of their depth is first asked.
solver::Solver& AnalysisSolver();

// The databases as the analysis solver asks them, for a solver with a table of its own.
const solver::KnownResults& KnownDatabaseResults();

// Empties the analysis table: for tests that change the databases within one process.
void ForgetResults();

// The fewest discs, at least `discs`, of a position an available database holds; 0 when no
// database from there on is available.
int DatabaseReach(int discs);

// Plies from a position with `discs` discs and the exact score `score` for its side to move
// to the four that ends the game under perfect play (the winner hurries, the loser delays).
// `score` must not be 0.
int PliesToFour(int score, int discs);

// The engine's value of a proven exact score, seen from the side to move of the position
// with `discs` discs: a win at ply p is 1000 - p, a loss -(1000 - p), a draw 0.
int SearchValue(int score, int discs);

// The exact score, for the side to move, of the position with `discs` discs whose search value
// is `value` (a value of SearchValue's form).
int ScoreOfValue(int value, int discs);

// Score bounds of a position with `plies` discs: nobody can win sooner than that.
inline int LowestScore(int plies) { return -(solver::Cells - plies) / 2; }
inline int HighestScore(int plies) { return (solver::Cells + 1 - plies) / 2; }

}  // namespace exact
