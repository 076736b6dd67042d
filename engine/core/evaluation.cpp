#include "evaluation.h"

#include "position.h"
#include "search_state.h"

namespace {

// Rows count from the bottom (row = 7 - slot): slots 4 and 2 are the odd rows 3 and 5,
// the first player's; slots 5, 3 and 1 the even rows 2, 4 and 6, the second player's.
// Row 1 never counts: an empty cell there is always playable.
constexpr bool OddRow(int slot) { return slot == 4 || slot == 2; }

// An empty cell above an empty cell: a threat there cannot be played yet.
bool Floating(int column, int slot) { return Cell(column, slot) == Empty && Cell(column, slot + 1) == Empty; }

// Early in the game a floating cell counts only when it is not higher than the lowest
// empty cell of a neighbouring column (the border columns read full, so they always pass).
bool NearNeighbourStack(int column, int slot) {
  return slot >= FreeCells[column - 1] || slot >= FreeCells[column + 1];
}

struct ThreatCount {
  int firstOdd = 0;       // first player's odd-row threats
  int firstEven = 0;      // first player's even-row threats
  int secondEven = 0;     // second player's even-row threats
  int secondOddColumns = 0;
  int sharedOddColumns = 0;  // columns where both players have an odd-row threat
};

ThreatCount CountThreats(int first, int second, bool early) {
  ThreatCount count;
  for (int column = 1; column <= 7; ++column) {
    bool firstOdd = false;
    bool secondOdd = false;
    for (int slot = 5; slot >= 1; --slot) {
      if (!Floating(column, slot)) continue;
      if (early && !NearNeighbourStack(column, slot)) continue;
      const bool firstWins = CompletesFourSideways(column, slot, first);
      const bool secondWins = CompletesFourSideways(column, slot, second);
      if (OddRow(slot)) {
        if (secondWins) secondOdd = true;
        if (firstWins) {
          ++count.firstOdd;
          firstOdd = true;
          break;
        }
      } else {
        if (secondWins) {
          ++count.secondEven;
          break;
        }
        if (firstWins) ++count.firstEven;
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

PotentialCount CountPotentials(int first, int second) {
  PotentialCount count;
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 5; slot >= 1; --slot) {
      if (!Floating(column, slot)) continue;
      if (OddRow(slot)) {
        if (ThreatAt(column, slot, first)) {
          ++count.first;
          break;
        }
      } else if (ThreatAt(column, slot, second)) {
        ++count.second;
      }
    }
  }
  return count;
}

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

bool ThreatAt(int column, int slot, int colour) {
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

int Evaluate() {
  if (ProofMode) return 0;
  const int first = FirstPlayer;
  const int second = -first;
  const bool early = MoveCount + SearchPly < 20;

  ThreatCount threats = CountThreats(first, second, early);
  if (threats.sharedOddColumns + threats.secondOddColumns > 1)
    threats.secondOddColumns += threats.sharedOddColumns;

  PotentialCount potentials;
  if (threats.firstOdd == 0 && threats.secondOddColumns < 2 && !early)
    potentials = CountPotentials(first, second);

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
