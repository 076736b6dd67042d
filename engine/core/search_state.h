// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The search globals that more than the search itself reads: the transposition table
// stores and tests plies and horizons with them, and the evaluation reads the ply. The
// search (search.cpp) sets them; there is one set for the whole program.
#pragma once

#include <cstdint>

// Ply counter of the running search: a node raises it on entry and lowers it on every exit,
// so MoveCount + SearchPly is the number of the ply about to be played at the node.
// Unsigned on purpose: the table rules compare differences such as SearchPly - 7 as
// unsigned numbers.
extern uint32_t SearchPly;

// Horizon of the running iteration: a node whose SearchPly exceeds it is a horizon node.
extern uint32_t DepthLimit;
