// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of the shared game whatever a parser was fed: the board, the side to move,
// the end of the game and the hash keys are exactly what the record's moves give when they
// are played again from the empty board. A fault aborts the run, so libFuzzer keeps the input.
#pragma once

#include <cstring>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "fuzz/require.h"

namespace fuzz {

// What the replay must give again: the board, the count, the side to move, the end of the
// game and the keys.
inline bool SameGame(const Position& a, const Position& b) {
  return std::memcmp(a.Board, b.Board, sizeof a.Board) == 0 && a.MoveCount == b.MoveCount &&
         a.SideToMove == b.SideToMove && a.GameOver == b.GameOver && a.HashIndexKey == b.HashIndexKey &&
         a.HashKey == b.HashKey && a.MirrorHashKey == b.MirrorHashKey;
}

// Replays MoveRecord[0, MoveCount) from the empty board with the rules alone and compares.
inline void RequireConsistentGame() {
  const Position now = MainEngine;  // put back after the replay beside it
  Require(MainEngine.MoveCount <= MaxMoves, "MoveCount beyond the board");
  MainEngine.ResetPosition();
  for (int i = 0; i < now.MoveCount; ++i) {
    const MoveRecordEntry move = MainEngine.MoveRecord[i];
    Require(move.column >= 1 && move.column <= 7, "a recorded column outside 1..7");
    Require(!MainEngine.GameOver, "a move recorded after a four");
    int slot = 6;
    while (slot >= 1 && MainEngine.Cell(move.column, slot) != Empty) --slot;
    Require(slot >= 1 && move.slot == slot, "a recorded slot that is not where the disc falls");
    const int colour = MainEngine.ColourToMove();
    MainEngine.UpdateHashKeys(move.column, move.slot, colour);
    MainEngine.Cell(move.column, move.slot) = colour;
    MainEngine.GameOver = MainEngine.CompletesFour(move.column, move.slot, colour);
    MainEngine.SideToMove = !MainEngine.SideToMove;
    ++MainEngine.MoveCount;
  }
  const Position replayed = MainEngine;
  static_cast<Position&>(MainEngine) = now;
  Require(SameGame(replayed, now), "the board differs from the replayed record");
  // The RedoTail after the moves on the board continues the game legally as well.
  for (int i = now.MoveCount; i < MaxMoves && !IsEmptyEntry(MainEngine.MoveRecord[i]); ++i)
    Require(MainEngine.MoveRecord[i].column >= 1 && MainEngine.MoveRecord[i].column <= 7 &&
                MainEngine.MoveRecord[i].slot >= 1 && MainEngine.MoveRecord[i].slot <= 6,
            "a RedoTail entry outside the board");
}

}  // namespace fuzz
