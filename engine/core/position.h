// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one shared position of the program: the bordered board, the column fill counts,
// the Zobrist keys, the four-in-a-row tests and the 64-bit position code.
// The window changes it only while the engine is idle or inside a report; the engine
// only while it runs a command, and it leaves every cell and key as it found them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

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

extern int32_t Board[BoardSize];
extern int32_t FreeCells[9];  // per column 1..7 the slot of its next disc (0 = full); 0 and 8 are borders
extern uint16_t MoveCount;
extern bool SideToMove;       // true: yellow moves next
extern int32_t FirstPlayer;
extern bool GameOver;
extern std::atomic<uint8_t> StopSearch;

extern uint32_t HashIndexKey;
extern uint32_t HashKey;
extern uint32_t MirrorHashKey;

constexpr uint32_t InitialHashIndexKey = 0x63584FED;
constexpr uint32_t InitialHashKey = 0x1B851AC1;

// Zobrist tables: [colour block: 0 yellow, 1 red][column 1..7 -> 0..6][slot 1..6 -> 0..5].
extern const uint32_t HashLockTable[2][7][6];
extern const uint32_t HashIndexTable[2][7][6];

inline int& Cell(int column, int slot) { return Board[CellIndex(column, slot)]; }
inline int ColourToMove() { return SideToMove ? Yellow : Red; }

bool CompletesFourSideways(int column, int slot, int colour);
bool CompletesFour(int column, int slot, int colour);
int CountFreeCells(int column);

// XORs one disc into or out of the three keys; placing and removing are the same step.
inline void UpdateHashKeys(int column, int slot, int colour) {
  const int block = colour == Yellow ? 0 : 1;
  HashIndexKey ^= HashIndexTable[block][column - 1][slot - 1];
  HashKey ^= HashLockTable[block][column - 1][slot - 1];
  MirrorHashKey ^= HashLockTable[block][7 - column][slot - 1];
}

// Empties the board and sets the keys and flags of a new game (the game record is the
// window's; see game_record.h).
void ResetPosition();

// Per-search tables, indexed [ply 0..42][entry 0..6].
constexpr int MaxPly = 43;
extern int32_t MoveOrder[MaxPly][7];
extern int32_t OrderScore[MaxPly][7];
extern int32_t KillerColumn[MaxPly];
extern int32_t KillerSlot[MaxPly];
void ResetSearchTables();

// Position code: seven 7-bit column indices, column 1 most significant, in bits 7..55.
constexpr int ColumnCodeCount = 103;
constexpr int NoColumnCode = 111;
extern std::string ColumnCodeTable[ColumnCodeCount];
int ColumnCodeIndex(const std::string& text);
uint64_t ComputePositionCode();
uint64_t MirrorPositionCode(uint64_t code);
bool IsMirrorSymmetric();
