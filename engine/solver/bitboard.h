// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Connect Four position as two 64-bit boards, the representation the solver works on.
// Column c (0..6) owns bits 7c..7c+5 from the bottom row up; bit 7c+6 stays empty so that
// shifted line tests never run from one column into the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace solver {

constexpr int Width = 7;
constexpr int Height = 6;
constexpr int Cells = Width * Height;

constexpr uint64_t ColumnBits(int column) { return uint64_t{0x3F} << (7 * column); }
constexpr uint64_t BottomCell(int column) { return uint64_t{1} << (7 * column); }
constexpr uint64_t TopCell(int column) { return uint64_t{1} << (7 * column + 5); }

constexpr uint64_t BottomRow() {
  uint64_t bits = 0;
  for (int c = 0; c < Width; ++c) bits |= BottomCell(c);
  return bits;
}
constexpr uint64_t FieldBits() { return BottomRow() * 0x3F; }

// Set bits of a board. Written out because the default x86-64 target has no popcount
// instruction, and the library call the builtin becomes cost the move ordering a fifth of
// its time.
inline int CountCells(uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555ull;
  bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((bits * 0x0101010101010101ull) >> 56);
}

// Empty cells that would complete four for the discs in `own`. Counts cells anywhere on the
// field, not only the playable ones: a threat higher up matters for the play below it.
inline uint64_t FourCompletingCells(uint64_t own, uint64_t occupied) {
  uint64_t cells = (own << 1) & (own << 2) & (own << 3);  // on top of three
  for (int step : {7, 6, 8}) {                            // horizontal, the two diagonals
    uint64_t pair = (own << step) & (own << 2 * step);
    cells |= pair & (own << 3 * step);  // three to one side
    cells |= pair & (own >> step);      // two on that side, one on the other
    pair = (own >> step) & (own >> 2 * step);
    cells |= pair & (own >> 3 * step);
    cells |= pair & (own << step);
  }
  return cells & (FieldBits() ^ occupied);
}

inline bool HasFour(uint64_t own) {
  for (int step : {1, 7, 6, 8}) {
    const uint64_t pair = own & (own >> step);
    if (pair & (pair >> 2 * step)) return true;
  }
  return false;
}

class Bitboard {
 public:
  // Discs of the side to move, all discs, plies played.
  uint64_t mover = 0;
  uint64_t occupied = 0;
  int plies = 0;

  uint64_t Playable() const { return (occupied + BottomRow()) & FieldBits(); }
  bool CanPlay(int column) const { return (occupied & TopCell(column)) == 0; }
  uint64_t DropCell(int column) const { return (occupied + BottomCell(column)) & ColumnBits(column); }
  uint64_t Opponent() const { return mover ^ occupied; }

  void Play(uint64_t cell) {
    mover ^= occupied;  // the opponent becomes the side to move
    occupied |= cell;
    ++plies;
  }
  void PlayColumn(int column) { Play(DropCell(column)); }

  bool CanWinAtOnce() const { return (FourCompletingCells(mover, occupied) & Playable()) != 0; }
  bool CompletesFour(int column) const { return (FourCompletingCells(mover, occupied) & DropCell(column)) != 0; }

  // Moves after which the opponent cannot win at once. Empty when every move loses at once.
  uint64_t SafeMoves() const {
    uint64_t playable = Playable();
    const uint64_t threats = FourCompletingCells(Opponent(), occupied);
    const uint64_t forced = playable & threats;
    if (forced) {
      if (forced & (forced - 1)) return 0;  // two cells to block: lost
      playable = forced;
    }
    return playable & ~(threats >> 1);  // never fill the cell below an opponent's four
  }

  // Unique for every position: the occupied cells mark their column's height.
  uint64_t Key() const { return mover + occupied; }

  // The key of the left-right mirror image.
  uint64_t MirrorKey() const {
    const uint64_t key = Key();
    uint64_t mirrored = 0;
    for (int c = 0; c < Width; ++c) {
      const uint64_t column = (key >> (7 * c)) & 0x7F;
      mirrored |= column << (7 * (Width - 1 - c));
    }
    return mirrored;
  }

  // Yellow's discs: yellow is to move after an even number of plies.
  uint64_t YellowDiscs() const { return (plies % 2 == 0) ? mover : Opponent(); }
};

// Plays a column string such as "4453" (digits 1-7) from the empty board. Fails on a bad
// digit, a full column or a move after four in a row; `error` then says why.
bool ParseMoves(std::string_view moves, Bitboard& board, std::string* error = nullptr);

// The same position from yellow's discs and all discs (yellow moves first).
Bitboard FromDiscs(uint64_t yellow, uint64_t occupied);

}  // namespace solver
