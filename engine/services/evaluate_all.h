// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "alle Züge bewerten": the game-theoretic value of every column of the current position.
// Immediate wins, forced blocks, the books and the user book decide what they can; the exact
// solver proves the rest, helped by the position databases that are available. A column is
// only ever decided by a proof: without a database the solver searches on.
#pragma once

#include <cstdint>

// The result of the last evaluation per column 1..7, for the side to move: 999 an immediate
// win, -998 lost at once, 850 a book move, the stored value of a user-book text (won
// "+ [k]" 1000 - k, lost "- [k]" -(1000 - k), drawn 0), the proven search value, 0 drawn;
// -1020 for a full or undecided column. Index 0 is unused.
extern int32_t ColumnValue[8];

// True when the last evaluation was cancelled (StopSearch) before it decided every column;
// its undecided columns then stay -1020 and none was declared drawn.
extern bool EvaluationCancelled;

// Runs the evaluation on the engine thread. With `reports` it shows each column's text in
// the column layout, locks and unlocks the controls, clears the table before and after and
// writes every decided column into the user book; without, it only computes (the random
// opening). Returns the largest ColumnValue, or -1020 at once for a finished game.
int EvaluateAll(bool reports);
