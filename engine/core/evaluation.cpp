// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/evaluation.h"

#include "engine/core/engine.h"

namespace {

// One half-direction of ThreatAt: n1..n3 step away from the cell, m1 is the cell one step
// the other way.
bool HalfDirectionMatches(int n1, int n2, int n3, int m1, int colour) {
  if (n1 != Empty) {
    if (n1 != colour) return false;
    if (n2 != Empty) return n2 == colour && (n3 == Empty || m1 == Empty);
    return n3 == colour || m1 == colour;
  }
  return n2 == colour && (n3 == colour || m1 == colour);
}

}  // namespace

bool Engine::ThreatAt(int column, int slot, int colour) const {
  // Steps (column, slot): left, right, up-left, up-right, down-left, down-right.
  static constexpr int Steps[6][2] = {{-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& step : Steps) {
    const int dc = step[0];
    const int ds = step[1];
    // The border makes every cell up to three steps beyond the field read empty.
    if (HalfDirectionMatches(Cell(column + dc, slot + ds), Cell(column + 2 * dc, slot + 2 * ds),
                             Cell(column + 3 * dc, slot + 3 * ds), Cell(column - dc, slot - ds), colour))
      return true;
  }
  return false;
}

namespace {

// Rows from the bottom, 0-based in the bitboards: the odd rows 3 and 5 are the first
// player's, the even rows 2, 4 and 6 the second player's. Row 1 never counts: an empty cell
// there is always playable.
constexpr uint64_t OddRows = BottomRow * 0x14;
constexpr uint64_t EvenRows = BottomRow * 0x2A;
constexpr uint64_t BorderColumns = ColumnBits | ColumnBits << 6 * ColumnStride;

// The bits of `x` at the cell `offset` bits away from each cell.
template <int Offset>
constexpr uint64_t Neighbours(uint64_t x) {
  if constexpr (Offset > 0)
    return x >> Offset;
  else
    return x << -Offset;
}

// HalfDirectionMatches for every cell at once; Step leads from a cell to N1.
template <int Step>
uint64_t HalfDirectionThreats(uint64_t own, uint64_t occupied) {
  const uint64_t k1 = Neighbours<Step>(own), k2 = Neighbours<2 * Step>(own), k3 = Neighbours<3 * Step>(own);
  const uint64_t kM = Neighbours<-Step>(own);
  const uint64_t o1 = Neighbours<Step>(occupied), o2 = Neighbours<2 * Step>(occupied);
  const uint64_t o3 = Neighbours<3 * Step>(occupied), oM = Neighbours<-Step>(occupied);
  return (k1 & k2 & ~(o3 & oM)) | (k1 & ~o2 & (k3 | kM)) | (~o1 & k2 & (k3 | kM));
}

struct ThreatCount {
  int firstOdd = 0;    // first player's odd-row threats
  int firstEven = 0;   // first player's even-row threats
  int secondEven = 0;  // second player's even-row threats
  int secondOddColumns = 0;
  int sharedOddColumns = 0;  // columns where both players have an odd-row threat
};

// The first scan. Only cells where one of the players would complete four can change a
// count, so each column walks just those, upwards.
ThreatCount CountThreats(uint64_t examined, uint64_t firstFours, uint64_t secondFours) {
  ThreatCount count;
  const uint64_t marked = examined & (firstFours | secondFours);
  for (int shift = 0; shift < 7 * ColumnStride; shift += ColumnStride) {
    uint64_t cells = (marked >> shift) & ColumnBits;
    if (cells == 0) continue;
    const uint64_t first = firstFours >> shift;
    const uint64_t second = secondFours >> shift;
    bool firstOdd = false;
    bool secondOdd = false;
    for (; cells != 0; cells &= cells - 1) {
      const uint64_t cell = cells & -cells;
      if (cell & OddRows) {
        if (second & cell) secondOdd = true;
        if (first & cell) {
          ++count.firstOdd;
          firstOdd = true;
          break;
        }
      } else {
        if (second & cell) {
          ++count.secondEven;
          break;
        }
        if (first & cell) ++count.firstEven;
      }
    }
    if (secondOdd) ++(firstOdd ? count.sharedOddColumns : count.secondOddColumns);
  }
  return count;
}

struct PotentialCount {
  int first = 0;
  int second = 0;
};

// The second scan: per column the first player's lowest odd-row potential ends the walk,
// the second player's even-row potentials below it count.
PotentialCount CountPotentials(uint64_t floating, uint64_t firstDiscs, uint64_t secondDiscs) {
  const uint64_t occupied = firstDiscs | secondDiscs;
  const uint64_t firstCells = floating & OddRows & ThreatCells(firstDiscs, occupied);
  const uint64_t secondCells = floating & EvenRows & ThreatCells(secondDiscs, occupied);
  PotentialCount count;
  for (int shift = 0; shift < 7 * ColumnStride; shift += ColumnStride) {
    const uint64_t first = (firstCells >> shift) & ColumnBits;
    uint64_t second = (secondCells >> shift) & ColumnBits;
    if (first != 0) {
      ++count.first;
      second &= (first & -first) - 1;
    }
    for (; second != 0; second &= second - 1) ++count.second;  // at most three
  }
  return count;
}

}  // namespace

uint64_t ThreatCells(uint64_t discs, uint64_t occupied) {
  return (HalfDirectionThreats<-ColumnStride>(discs, occupied) | HalfDirectionThreats<ColumnStride>(discs, occupied) |
          HalfDirectionThreats<-ColumnStride + 1>(discs, occupied) |
          HalfDirectionThreats<ColumnStride + 1>(discs, occupied) |
          HalfDirectionThreats<-ColumnStride - 1>(discs, occupied) |
          HalfDirectionThreats<ColumnStride - 1>(discs, occupied)) &
         FieldBits;
}

int Engine::EvaluateBits(uint64_t yellowFours, uint64_t redFours) const {
  const int first = FirstPlayer;
  const uint64_t firstDiscs = DiscsOf(first);
  const uint64_t secondDiscs = DiscsOf(-first);
  const uint64_t firstFours = first == Yellow ? yellowFours : redFours;
  const uint64_t secondFours = first == Yellow ? redFours : yellowFours;
  const bool early = MoveCount + SearchPly < 20;

  const uint64_t occupied = firstDiscs | secondDiscs;
  const uint64_t empty = FieldBits & ~occupied;
  const uint64_t floating = empty & (empty << 1);  // an empty cell above an empty cell
  uint64_t examined = floating;
  if (early) {
    // Not higher than the lowest empty cell of a neighbouring column; the border columns
    // read full, so columns 1 and 7 always pass.
    const uint64_t reached = occupied | PlayableCells(occupied);
    examined &= (reached << ColumnStride) | (reached >> ColumnStride) | BorderColumns;
  }

  ThreatCount threats = CountThreats(examined, firstFours, secondFours);
  if (threats.sharedOddColumns + threats.secondOddColumns > 1) threats.secondOddColumns += threats.sharedOddColumns;

  PotentialCount potentials;
  if (threats.firstOdd == 0 && threats.secondOddColumns < 2 && !early)
    potentials = CountPotentials(floating, firstDiscs, secondDiscs);

  int value = 0;
  if (threats.secondOddColumns > 1)
    value = -400;
  else if (threats.firstOdd > 0)
    value = threats.secondOddColumns == 0 ? 300 : 0;
  else if (threats.secondEven > 0)
    value = -300;

  value += potentials.first - potentials.second;
  if (threats.secondOddColumns > 0 && potentials.second > 1) --value;
  if (threats.firstEven > 0 && potentials.first > 1) ++value;
  return value * first;
}
