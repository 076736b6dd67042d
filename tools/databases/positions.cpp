// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/positions.h"

#include <algorithm>

#include "engine/solver/position_code.h"

namespace solver {
namespace {

// Walks the game tree ply by ply from a starting position and lists what it reaches in ascending
// code order. PositionsAfter passes each level through NextPly; the positions of a level share one
// disc count, so Discs carries none and the count is put back when the list is built. ThreatsOf
// stands apart and judges a single board.
struct Discs {
  uint64_t mover;
  uint64_t occupied;
  uint64_t Key() const { return mover + occupied; }
};

// Positions one ply further, duplicates (transpositions) removed; moves that complete a
// four end the game and lead nowhere.
std::vector<Discs> NextPly(const std::vector<Discs>& level) {
  std::vector<Discs> next;
  next.reserve(level.size() * 6);
  for (const Discs& d : level) {
    Bitboard board{d.mover, d.occupied, 0};
    for (int c = 0; c < Width; ++c) {
      if (!board.CanPlay(c) || board.CompletesFour(c)) continue;
      Bitboard child = board;
      child.PlayColumn(c);
      next.push_back({child.mover, child.occupied});
    }
  }
  // Sorting puts equal keys side by side, which std::unique needs because it drops only
  // neighbouring duplicates.
  std::sort(next.begin(), next.end(), [](const Discs& a, const Discs& b) { return a.Key() < b.Key(); });
  next.erase(std::unique(next.begin(), next.end(), [](const Discs& a, const Discs& b) { return a.Key() == b.Key(); }),
             next.end());
  return next;
}

}  // namespace

std::vector<ListedPosition> PositionsAfter(int plies, const Bitboard& start) {
  std::vector<Discs> level{{start.mover, start.occupied}};
  for (int p = start.plies; p < plies; ++p) level = NextPly(level);
  const bool symmetric = start.Key() == start.MirrorKey();

  std::vector<ListedPosition> listed;
  listed.reserve(level.size() / 2 + 1024);
  for (const Discs& d : level) {
    Bitboard board{d.mover, d.occupied, plies};
    const uint64_t code = PositionCodeOf(board);
    // A position that is its own mirror has two equal codes, so the strict comparison keeps it.
    if (symmetric && MirrorCode(code) < code) continue;
    listed.push_back({code, board.YellowDiscs(), board.occupied});
  }
  std::sort(listed.begin(), listed.end(),
            [](const ListedPosition& a, const ListedPosition& b) { return a.code < b.code; });
  return listed;
}

Threats ThreatsOf(const Bitboard& board) {
  if (board.CanWinAtOnce()) return Threats::CanWin;
  const uint64_t blocks = FourCompletingCells(board.Opponent(), board.occupied) & board.Playable();
  if (!blocks) return Threats::Quiet;
  // The mask clears the lowest set bit: 0b0110 leaves 0b0100, so at least two cells, while 0b0100
  // leaves zero, so one.
  return (blocks & (blocks - 1)) ? Threats::TwoToBlock : Threats::MustBlock;
}

}  // namespace solver
