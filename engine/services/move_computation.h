// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's move: immediate win, forced block, the books, the known results of the root
// moves, then an iterative-deepening search over the root moves within the time per move.
// It runs on the engine thread (EngineCommandCode::ComputeMove and the match loop), reports its progress
// and hands its move to the window through ReportMove.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/services/engine_options.h"

// What a computation handed to the window (column 0: it played nothing).
struct ComputedMove {
  int column = 0;
  int value = 0;        // the final value, for the side that moved
  uint32_t depth = 0;   // the final depth shown (0 for a root shortcut)
  bool book = false;    // taken from the perfect or the opening book
  uint64_t nodes = 0;   // positions visited
  int32_t ms = 0;       // ElapsedMs at the end
  bool proven = false;  // the value is a proven result: a win, a loss or a draw
};

// Chooses the engine's move in the shared position and hands it to the window, which plays
// it, through ReportMove. Leaves Board, FreeCells and the keys as it found them. StopSearch without MoveNow cancels it (no move, nothing
// learned); StopSearch with MoveNow plays the best move found so far. `options` are those the
// command was started with: what the window changes meanwhile does not reach the search.
ComputedMove ComputeMove(const EngineOptions& options);

// ComputeMove or a stand-in for it (the tests script one).
using MoveFunction = ComputedMove (*)(const EngineOptions& options);
