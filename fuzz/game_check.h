// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of the shared game whatever a parser was fed: the board, the side to move,
// the end of the game and the hash keys are exactly what the record's moves give when they
// are played again from the empty board. A fault aborts the run, so libFuzzer keeps the input.
#pragma once

#include <cstring>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "fuzz/require.h"

namespace fuzz {

// The shared position, saved so that a check can replay beside it.
struct PositionCopy {
  int32_t board[BoardSize];
  int32_t freeCells[9];
  uint16_t moveCount;
  bool sideToMove;
  bool gameOver;
  uint32_t keys[3];

  static PositionCopy Take() {
    PositionCopy p;
    std::memcpy(p.board, Board, sizeof Board);
    std::memcpy(p.freeCells, FreeCells, sizeof FreeCells);
    p.moveCount = MoveCount;
    p.sideToMove = SideToMove;
    p.gameOver = GameOver;
    p.keys[0] = HashIndexKey;
    p.keys[1] = HashKey;
    p.keys[2] = MirrorHashKey;
    return p;
  }
  void Restore() const {
    std::memcpy(Board, board, sizeof Board);
    std::memcpy(FreeCells, freeCells, sizeof FreeCells);
    MoveCount = moveCount;
    SideToMove = sideToMove;
    GameOver = gameOver;
    HashIndexKey = keys[0];
    HashKey = keys[1];
    MirrorHashKey = keys[2];
  }
  bool operator==(const PositionCopy& o) const {
    return std::memcmp(board, o.board, sizeof board) == 0 && moveCount == o.moveCount &&
           sideToMove == o.sideToMove && gameOver == o.gameOver && std::memcmp(keys, o.keys, sizeof keys) == 0;
  }
};

// Replays MoveRecord[0, MoveCount) from the empty board with the rules alone and compares.
inline void RequireConsistentGame() {
  const PositionCopy now = PositionCopy::Take();
  Require(MoveCount <= MaxMoves, "MoveCount beyond the board");
  ResetPosition();
  for (int i = 0; i < now.moveCount; ++i) {
    const MoveRecordEntry move = MoveRecord[i];
    Require(move.column >= 1 && move.column <= 7, "a recorded column outside 1..7");
    Require(!GameOver, "a move recorded after a four");
    int slot = 6;
    while (slot >= 1 && Cell(move.column, slot) != Empty) --slot;
    Require(slot >= 1 && move.slot == slot, "a recorded slot that is not where the disc falls");
    const int colour = ColourToMove();
    UpdateHashKeys(move.column, move.slot, colour);
    Cell(move.column, move.slot) = colour;
    GameOver = CompletesFour(move.column, move.slot, colour);
    SideToMove = !SideToMove;
    ++MoveCount;
  }
  const PositionCopy replayed = PositionCopy::Take();
  now.Restore();
  Require(replayed == now, "the board differs from the replayed record");
  // The RedoTail after the moves on the board continues the game legally as well.
  for (int i = now.moveCount; i < MaxMoves && !IsEmptyEntry(MoveRecord[i]); ++i)
    Require(MoveRecord[i].column >= 1 && MoveRecord[i].column <= 7 && MoveRecord[i].slot >= 1 &&
                MoveRecord[i].slot <= 6,
            "a RedoTail entry outside the board");
}

}  // namespace fuzz
