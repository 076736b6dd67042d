// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A position: the bordered board, the column fill counts, the Zobrist keys, the
// four-in-a-row tests and the 64-bit position code.
// The program's game is the position of its main engine (engine/services/main_engine.h).
// The window changes it only while the engine is idle or inside a report; the engine only
// while it runs a command, and it leaves every cell and key as it found them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/move_record.h"

// Colours of a cell.
constexpr int Yellow = 1;
constexpr int Red = -1;
constexpr int Empty = 0;

// Search values (from the side to move's view).
constexpr int WinValue = 1000;          // a four completed at search ply p scores WinValue - p
constexpr int DecidedValue = 700;       // magnitudes above this are proven results
constexpr int BookValue = 850;          // opening book move, decided database answer
constexpr int NoValue = 1020;           // nothing known
constexpr int UnknownRootValue = 1023;  // root move without a stored result

// The field sits in a border of cells that always read empty, so the line tests read up to
// three cells beyond any edge without bounds checks. Eight elements per column (slot 0 above
// the top row, slots 1..6, slot 7 below the bottom row); columns run from -3 to 11.
constexpr int BoardSize = 120;
constexpr int CellIndex(int column, int slot) { return 8 * (column + 3) + slot; }

constexpr uint32_t InitialHashIndexKey = 0x63584FED;
constexpr uint32_t InitialHashKey = 0x1B851AC1;

// Zobrist tables: [colour block: 0 yellow, 1 red][column 1..7 -> 0..6][slot 1..6 -> 0..5].
extern const uint32_t HashLockTable[2][7][6];
extern const uint32_t HashIndexTable[2][7][6];

// One position with its game: the bordered board, the column fill counts, the keys, the
// bitboards (position_bits.h) and the game record (move_record.h). A fresh object is the
// state of the program's start; ResetPosition gives that of a new game.
struct Position {
  int32_t Board[BoardSize] = {};
  int32_t FreeCells[9] = {};  // per column 1..7 the slot of its next disc (0 = full); 0 and 8 are borders
  uint16_t MoveCount = 0;
  bool SideToMove = true;  // true: yellow moves next
  int32_t FirstPlayer = Yellow;
  bool GameOver = false;

  uint32_t HashIndexKey = InitialHashIndexKey;
  uint32_t HashKey = InitialHashKey;
  uint32_t MirrorHashKey = InitialHashKey;

  // The discs as bitboards, [0] yellow, [1] red; see position_bits.h for when they follow
  // the Board.
  uint64_t ColourBits[2] = {0, 0};

  // The moves of the game on the board, plus the moves taken back that "Zug vor" can replay
  // (move_record.h).
  MoveRecordEntry MoveRecord[MaxMoves] = {};

  int& Cell(int column, int slot) { return Board[CellIndex(column, slot)]; }
  int Cell(int column, int slot) const { return Board[CellIndex(column, slot)]; }
  int ColourToMove() const { return SideToMove ? Yellow : Red; }

  bool CompletesFourSideways(int column, int slot, int colour) const;
  bool CompletesFour(int column, int slot, int colour) const;
  int CountFreeCells(int column) const;

  // XORs one disc into or out of the three keys; placing and removing are the same step.
  void UpdateHashKeys(int column, int slot, int colour) {
    const int block = colour == Yellow ? 0 : 1;
    HashIndexKey ^= HashIndexTable[block][column - 1][slot - 1];
    HashKey ^= HashLockTable[block][column - 1][slot - 1];
    MirrorHashKey ^= HashLockTable[block][7 - column][slot - 1];
  }

  // Empties the board and sets the keys, bits, free cells and flags of a new game (the game
  // record is the window's; see game_record.h).
  void ResetPosition();

  // The one way a disc enters a game: a disc of the side to move on top of `column`, with the
  // board, the bitboards, the free cells, the keys, the record, the move count, GameOver (it
  // completed four) and the side to move (also after a win: the loser is then to move) all
  // in step. Replaying the move the record holds next keeps the record's tail; another move
  // cuts it. Returns the slot; 0, changing nothing, when the game is over, the board full or
  // the column full.
  int PlayDisc(int column);
  // The last disc of the game taken back the same way; its move stays in the record as the
  // first of the tail. Returns it; an empty entry, changing nothing, when there is none.
  MoveRecordEntry TakeBackLastDisc();

  // The bitboards (position_bits.h).
  uint64_t DiscsOf(int colour) const { return ColourBits[colour == Yellow ? 0 : 1]; }
  uint64_t OccupiedCells() const { return ColourBits[0] | ColourBits[1]; }
  // Rebuilds the bits from the Board.
  void SyncPositionBits();

  // The game record (move_record.h).
  void ClearMoveRecordFrom(int ply);
  int MoveRecordLength() const;

  // The position code of the Board, and whether the Board reads the same mirrored.
  uint64_t ComputePositionCode() const;
  bool IsMirrorSymmetric() const;
};

// Position code: seven 7-bit column indices, column 1 most significant, in bits 7..55.
constexpr int ColumnCodeCount = 103;
constexpr int NoColumnCode = 111;
// The column texts in ascending order: every stack of 0..6 discs read from the bottom ('1'
// yellow, '2' red, '0' empty) without four equal discs on top of each other.
const std::string& ColumnCodeText(int index);
int ColumnCodeIndex(const std::string& text);
uint64_t MirrorPositionCode(uint64_t code);
