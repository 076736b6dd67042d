// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "suche Gewinn" and "suche Verlust": a proof search for a forced win of the side to move,
// or for a forced loss whatever it plays, deepened two plies at a time until it is proven,
// the end of the game lies within the depth, or the user cancels. Proven results go into
// the user book for the position after the found move and for the position itself.
#pragma once

#include <cstdint>
#include <string>

// What the last search found, for the command-line tool.
struct WinLossResult {
  bool proven = false;  // a win (win search) or a loss (loss search) was proven
  int column = 0;       // the best root move (0 before any search)
  int value = 0;        // its value for the side to move
  uint32_t depth = 0;   // the depth reached (IterationDepth)
  std::string status;   // the closing status text
  int32_t ms = 0;
  uint64_t nodes = 0;
};
extern WinLossResult LastWinLossResult;

// Runs on the engine thread for CmdSearchWin (win) and CmdSearchLoss (!win). Returns at once
// without a report when the game is over.
void SearchWinLoss(bool win);
