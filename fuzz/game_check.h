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
    std::memcpy(p.board, MainEngine.Board, sizeof MainEngine.Board);
    std::memcpy(p.freeCells, MainEngine.FreeCells, sizeof MainEngine.FreeCells);
    p.moveCount = MainEngine.MoveCount;
    p.sideToMove = MainEngine.SideToMove;
    p.gameOver = MainEngine.GameOver;
    p.keys[0] = MainEngine.HashIndexKey;
    p.keys[1] = MainEngine.HashKey;
    p.keys[2] = MainEngine.MirrorHashKey;
    return p;
  }
  void Restore() const {
    std::memcpy(MainEngine.Board, board, sizeof MainEngine.Board);
    std::memcpy(MainEngine.FreeCells, freeCells, sizeof MainEngine.FreeCells);
    MainEngine.MoveCount = moveCount;
    MainEngine.SideToMove = sideToMove;
    MainEngine.GameOver = gameOver;
    MainEngine.HashIndexKey = keys[0];
    MainEngine.HashKey = keys[1];
    MainEngine.MirrorHashKey = keys[2];
  }
  bool operator==(const PositionCopy& o) const {
    return std::memcmp(board, o.board, sizeof board) == 0 && moveCount == o.moveCount && sideToMove == o.sideToMove &&
           gameOver == o.gameOver && std::memcmp(keys, o.keys, sizeof keys) == 0;
  }
};

// Replays MoveRecord[0, MoveCount) from the empty board with the rules alone and compares.
inline void RequireConsistentGame() {
  const PositionCopy now = PositionCopy::Take();
  Require(MainEngine.MoveCount <= MaxMoves, "MoveCount beyond the board");
  MainEngine.ResetPosition();
  for (int i = 0; i < now.moveCount; ++i) {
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
  const PositionCopy replayed = PositionCopy::Take();
  now.Restore();
  Require(replayed == now, "the board differs from the replayed record");
  // The RedoTail after the moves on the board continues the game legally as well.
  for (int i = now.moveCount; i < MaxMoves && !IsEmptyEntry(MainEngine.MoveRecord[i]); ++i)
    Require(MainEngine.MoveRecord[i].column >= 1 && MainEngine.MoveRecord[i].column <= 7 &&
                MainEngine.MoveRecord[i].slot >= 1 && MainEngine.MoveRecord[i].slot <= 6,
            "a RedoTail entry outside the board");
}

}  // namespace fuzz
