// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the game on the board, plus the moves taken back that "Zug vor" can replay.
// The window owns the game; the engine's random opening and learning read the record too,
// so it lives here as plain global data.
#pragma once

#include <cstdint>

struct MoveRecordEntry {
  int32_t column = 0;  // 1..7, 0 = empty entry
  int32_t slot = 0;    // 1..6, 0 = empty entry
};

constexpr int MaxMoves = 42;

// Entries 0..MoveCount-1 are the moves on the board in playing order; the entries from
// MoveCount up to the first empty one form the RedoTail. Every entry after an empty entry
// is empty. Taking a move back does not erase its entry.
extern MoveRecordEntry MoveRecord[MaxMoves];

// Empties the entries of `ply` and all later plies (the only way entries are erased besides
// a new game, which clears from ply 0). Plies outside 0..41 are clamped.
void ClearMoveRecordFrom(int ply);

// Number of used entries: the board moves and the RedoTail together, which is what the
// position files and the autosave line store.
int MoveRecordLength();

inline bool IsEmptyEntry(const MoveRecordEntry& entry) { return entry.column == 0 || entry.slot == 0; }
