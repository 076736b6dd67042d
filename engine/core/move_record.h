// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game record: the moves of the game on the board, plus the moves taken back that
// "Zug vor" can replay. It is part of the position (position.h): the window owns the game,
// and the engine's random opening and learning read the record too.
#pragma once

#include <cstdint>

struct MoveRecordEntry {
  int32_t column = 0;  // 1..7, 0 = empty entry
  int32_t slot = 0;    // 1..6, 0 = empty entry
};

constexpr int MaxMoves = 42;

// Position::MoveRecord: entries 0..MoveCount-1 are the moves on the board in playing order;
// the entries from MoveCount up to the first empty one form the RedoTail. Every entry after
// an empty entry is empty. Taking a move back does not erase its entry.
// Position::ClearMoveRecordFrom(ply) empties the entries of `ply` and all later plies (the
// only way entries are erased besides a new game, which clears from ply 0); plies outside
// 0..41 are clamped. Position::MoveRecordLength() counts the used entries: the board moves
// and the RedoTail together, which is what the position files and the autosave line store.

inline bool IsEmptyEntry(const MoveRecordEntry& entry) { return entry.column == 0 || entry.slot == 0; }
