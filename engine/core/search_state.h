// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scratch state of one engine's search: plies, horizons, counters and the per-ply move
// order. The transposition table stores and tests plies and horizons with it, and the
// evaluation reads the ply. The search (search.cpp) sets it; each engine has its own.
#pragma once

#include <cstdint>

// Per-search tables, indexed [ply 0..42][entry 0..6].
constexpr int MaxPly = 43;

struct SearchState {
  // Ply counter of the running search: a node raises it on entry and lowers it on every
  // exit, so MoveCount + SearchPly is the number of the ply about to be played at the node.
  // Unsigned on purpose: the table rules compare differences such as SearchPly - 7 as
  // unsigned numbers.
  uint32_t SearchPly = 0;
  // Horizon of the running iteration: a node whose SearchPly exceeds it is a horizon node.
  uint32_t DepthLimit = 0;

  // Set by the callers before a search.
  uint32_t IterationDepth = 0;    // nominal depth of the iteration; extensions only while <= 10
  int32_t EtcPlyLimit = 0;        // DepthLimit - 6: child probes only at plies below it (unsigned)
  uint64_t NodeCount = 0;         // positions visited, for the display
  uint32_t MaxPlyReached = 0;     // highest SearchPly the horizon search reached
  int32_t EndgameExtensions = 0;  // endgame re-searches active on the current path

  int32_t MoveOrder[MaxPly][7] = {};
  int32_t OrderScore[MaxPly][7] = {};
  int32_t KillerColumn[MaxPly] = {};
  int32_t KillerSlot[MaxPly] = {};
};
