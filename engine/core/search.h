// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's tree search: a negamax alpha-beta node with principal-variation re-searches,
// table probes (including child probes), a threat pre-scan, a one-ply extension, database
// probes at 8, 10 and 12 discs, and a horizon search that plays out immediate wins and forced
// blocks before it trusts the static evaluation.
//
// Both work in place on the shared position (position.h) and the search state
// (search_state.h): every disc placed is taken back before they return, and SearchPly,
// DepthLimit and EndgameExtensions are left as found on every exit. StopSearch makes every
// node return 0 at once.
#pragma once

#include <cstdint>

#include "engine/core/position.h"
#include "engine/core/position_bits.h"

// Search state besides search_state.h, set by the callers before a search.
extern uint32_t IterationDepth;    // nominal depth of the iteration; extensions only while <= 10
extern int32_t EtcPlyLimit;        // DepthLimit - 6: child probes only at plies below it (unsigned)
extern uint64_t NodeCount;         // positions visited, for the display
extern uint32_t MaxPlyReached;     // highest SearchPly the horizon search reached
extern int32_t EndgameExtensions;  // endgame re-searches active on the current path

// Value of the position for `side` (+1 yellow, -1 red), the colour to move. The caller has
// played the move into `lastColumn` (Board, FreeCells, keys) and holds SearchPly at the
// parent's value. Builds a requested transposition table first and takes the position's
// bitboards from the Board. `pv` lets the horizon search make its endgame re-search.
int NodeSearch(int side, int alpha, int beta, int lastColumn, bool pv);

// The horizon search: immediate wins and forced blocks are played out; a quiet position gets
// the static evaluation, or near the end of the game a full re-search one ply deeper.
int ThreatSearch(int side, int lastColumn, bool pv, int alpha, int beta);

// Re-sorts the first `count` entries of a ply of MoveOrder by OrderScore, largest first;
// equal scores keep their order.
void SortPly(int ply, int count = 7);

// A disc of `colour` on top of `column` for searching (Board, its bits, FreeCells, keys);
// returns its slot. TakeBackDisc reverses it.
inline int DropDisc(int column, int colour) {
  const int slot = FreeCells[column];
  Cell(column, slot) = colour;
  ColourBits[ColourIndex(colour)] ^= uint64_t{1} << CellBit(column, slot);
  FreeCells[column] = slot - 1;
  UpdateHashKeys(column, slot, colour);
  return slot;
}

inline void TakeBackDisc(int column, int slot, int colour) {
  UpdateHashKeys(column, slot, colour);
  Cell(column, slot) = Empty;
  ColourBits[ColourIndex(colour)] ^= uint64_t{1} << CellBit(column, slot);
  FreeCells[column] = slot;
}

// The program's random source: uniform integers 0..2147483647, one state for the whole run.
int32_t NextRandom();
void SeedRandom(uint64_t seed);
// Set for a run given a seed (korbalt-cli --seed): the engine then mixes no clock into the
// random source, so the same seed repeats the same choices.
inline bool RandomSeedFixed = false;
