// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "engine/core/table_probes.h"

namespace {

// Per last move (its column and the free slot above its disc), the cells within three
// columns that share a line with the disc: same slot, same column, or a diagonal. Only
// there can that disc have made a threat. A root search names a column without a disc of
// the opponent on top as its last column: its "disc" is then the border cell above the
// bottom row, slot 7.
struct LineTable {
  uint64_t cells[8][7] = {};  // [last column][its free slot]
  constexpr LineTable() {
    for (int lastColumn = 1; lastColumn <= 7; ++lastColumn)
      for (int lastFree = 0; lastFree <= 6; ++lastFree) {
        const int lastSlot = lastFree + 1;
        uint64_t mask = 0;
        for (int column = 1; column <= 7; ++column)
          for (int slot = 1; slot <= 6; ++slot) {
            const int dc = column > lastColumn ? column - lastColumn : lastColumn - column;
            const int ds = slot > lastSlot ? slot - lastSlot : lastSlot - slot;
            if (dc <= 3 && (slot == lastSlot || column == lastColumn || ds == dc))
              mask |= uint64_t{1} << CellBit(column, slot);
          }
        cells[lastColumn][lastFree] = mask;
      }
  }
};
constexpr LineTable LinesThrough;

inline uint64_t HasBit(uint64_t cells, int column, int slot) { return (cells >> CellBit(column, slot)) & 1; }

// The first position from `from` on whose column is not in `examined` (a bit per column),
// or 7. Every position before `from` holds an examined column.
inline int FirstUnexamined(const int32_t* order, uint32_t examined, int from) {
  while (from < 7 && (examined & (2u << order[from]))) ++from;
  return from;
}

}  // namespace

[[gnu::always_inline]] inline void Engine::PrefetchChildEntry(int column, int slot, int side) const {
  PrefetchTableEntry(HashIndexKey ^ HashIndexTable[side == Yellow ? 0 : 1][column - 1][slot - 1]);
}

// A database answers for the position when it holds 8, 10 or 12 discs.
inline int Engine::ProbeDatabases() {
  const uint32_t plyAboutToBePlayed = MoveCount + SearchPly;
  if (plyAboutToBePlayed != 9 && plyAboutToBePlayed != 11 && plyAboutToBePlayed != 13) return NoValue;
  const uint64_t code = ComputePositionCode();
  const uint64_t mirror = MirrorPositionCode(code);
  return SearchDatabaseProbe ? SearchDatabaseProbe((plyAboutToBePlayed - 9) / 2, code, mirror) : NoValue;
}

int32_t Engine::NextRandom() {
  // splitmix64, top 31 bits
  uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<int32_t>(z >> 33);
}

void Engine::SortPly(int ply, int count) {
  int32_t* order = MoveOrder[ply];
  int32_t* score = OrderScore[ply];
  for (int pass = 0; pass < count - 1; ++pass)
    for (int k = 0; k < count - 1 - pass; ++k)
      if (score[k] < score[k + 1]) {
        std::swap(score[k], score[k + 1]);
        std::swap(order[k], order[k + 1]);
      }
}

// From outside the search: the table may still have to be built.
int Engine::NodeSearch(int side, int alpha, int beta, int lastColumn, bool pv) {
  EnsureTranspositionTable();
  SyncPositionBits();
  return Node(side, alpha, beta, lastColumn, pv);
}

int Engine::ThreatSearch(int side, int lastColumn, bool pv, int alpha, int beta) {
  EnsureTranspositionTable();
  SyncPositionBits();
  return Threat(side, lastColumn, pv, alpha, beta);
}

int Engine::Node(int side, int alpha, int beta, int lastColumn, bool pv) {
  ++SearchPly;
  if (MoveCount + SearchPly > MaxMoves || StopSearch.load(std::memory_order_relaxed)) {
    --SearchPly;
    return 0;
  }
  const uint32_t ply = SearchPly;

  // Node-entry probe.
  bool flagA = true;
  bool flagB = false;
  int hashMove = 4;
  const EntryProbe probe = ProbeNodeEntry(alpha, beta);
  if (probe.answered) {
    --SearchPly;
    return probe.value;
  }
  hashMove = probe.hashMove;
  const TableEntry& entered = probe.seen;

  // Horizon.
  if (ply > DepthLimit) {
    --SearchPly;
    const int value = Threat(side, lastColumn, pv, alpha, beta);
    StoreHorizon(entered, value, ply);
    return value;
  }

  // The cells where either colour would complete four, for the win and threat tests and the
  // evaluation.
  const uint64_t yellowFours = SidewaysFours(ColourBits[0]);
  const uint64_t redFours = SidewaysFours(ColourBits[1]);
  const uint64_t ownWins = (side == Yellow ? yellowFours : redFours) | VerticalFours(DiscsOf(side));
  const uint64_t opponentWins = (side == Yellow ? redFours : yellowFours) | VerticalFours(DiscsOf(-side));

  // Immediate win on top of the opponent's last disc; any other winning cell would have
  // been a threat the parent had to block.
  const int lastFree = FreeCells[lastColumn];
  if (lastFree != 0 && HasBit(ownWins, lastColumn, lastFree)) {
    ++NodeCount;
    --SearchPly;
    return WinValue - static_cast<int>(ply);
  }

  const bool symmetric = HashKey == MirrorHashKey;

  // Pre-scan: child probes, the opponent's threats near its last disc, hash and killer slots.
  const uint64_t threatCells = opponentWins & LinesThrough.cells[lastColumn][lastFree];
  const bool childProbes = ply < static_cast<uint32_t>(EtcPlyLimit);
  // A child's entry is read first thing when the child is searched, and at once by a child
  // probe: ask for all of them before the first is read, so that their reads overlap.
  if (childProbes)
    for (int j = 0; j < 7; ++j) {
      const int column = MoveOrder[ply][j] + 1;
      if (FreeCells[column] != 0) PrefetchChildEntry(column, FreeCells[column], side);
    }
  int legal = 0;
  int threatColumn = 0;
  int hashSlot = 0;
  int killerSlot = 0;
  for (int j = 0; j < 7; ++j) {
    const int column = MoveOrder[ply][j] + 1;
    const int slot = FreeCells[column];
    if (slot != 0) {
      ++legal;
      if (!childProbes) PrefetchChildEntry(column, slot, side);
      if (childProbes) {
        int refutation;  // already the node's value: the child's stored value negated
        if (ProbeChild(column, slot, side, beta, refutation)) {
          NodeCount += legal;
          --SearchPly;
          return refutation;
        }
      }
      if (HasBit(threatCells, column, slot)) {
        if (threatColumn != 0) {
          NodeCount += legal;
          --SearchPly;
          return static_cast<int>(ply) - 999;
        }
        threatColumn = column;
      }
    }
    if (column == hashMove)
      hashSlot = j;
    else if (column == KillerColumn[ply] && FreeCells[column] == KillerSlot[ply])
      killerSlot = j;
  }

  // One ply more for a forced or promising position, in the shallow iterations only.
  int extension = 0;
  if (IterationDepth <= 10) extension = (threatColumn != 0 || EvaluateBits(yellowFours, redFours) * side > 250) ? 1 : 0;
  DepthLimit += extension;

  int maximum = -NoValue;
  int bestMove = MoveOrder[ply][0] + 1;

  if (UseBook) {
    const int result = ProbeDatabases();
    if (result != NoValue && result != -NoValue) {
      --SearchPly;
      DepthLimit -= extension;
      const int offset = result == 0 ? 0 : NextRandom() % 101 - 50;
      return (result + offset) * side;
    }
  }

  // Move loop: the hash slot, the killer slot, then the order of the ply. Moves are told
  // apart by column. The walk takes the first column of the order not yet examined: at
  // ply 1 the order is re-sorted after each move, and a column that sinks behind the walk
  // must still be searched.
  bool pvFound = false;
  int lastChild = NoValue;
  uint32_t examined = 0;  // bit per column
  int phase = 0;
  int next = 0;
  for (;;) {
    int j;
    if (phase == 0) {
      j = hashSlot;
      phase = 1;
    } else if (phase == 1) {
      phase = 2;
      if (killerSlot == hashSlot) continue;
      j = killerSlot;
    } else {
      next = FirstUnexamined(MoveOrder[ply], examined, next);
      if (next == 7) break;
      j = next;
    }
    const int column = MoveOrder[ply][j] + 1;
    if (examined & (1u << column)) continue;
    examined |= 1u << column;
    flagA = true;
    flagB = true;
    if ((threatColumn != 0 && column != threatColumn) || FreeCells[column] == 0 || (symmetric && column > 4)) continue;

    ++NodeCount;
    const int slot = DropDisc(column, side);
    int value;
    if (!pvFound) {
      value = -Node(-side, -beta, -alpha, column, true);
    } else {
      value = -Node(-side, -alpha - 1, -alpha, column, false);
      if (alpha < value && value < beta) value = -Node(-side, -beta, -alpha, column, false);
    }
    TakeBackDisc(column, slot, side);
    lastChild = value;

    if (ply == 1) {
      OrderScore[1][j] = value;
      SortPly(1);
      next = 0;  // the sort may have moved an unexamined column in front of the walk
    }
    if (value >= maximum) {
      maximum = value;
      bestMove = column;
      if (value >= beta) {
        flagA = false;
        flagB = true;
        KillerColumn[ply] = column;
        KillerSlot[ply] = slot;
        break;
      }
    }
    if (value > alpha) {
      alpha = value;
      pvFound = true;
      flagA = false;
      flagB = false;
    }
  }

  DepthLimit -= extension;
  StoreNode(entered, maximum, bestMove, flagA, flagB, lastChild, ply);
  --SearchPly;
  return maximum;
}

int Engine::Threat(int side, int lastColumn, bool pv, int alpha, int beta) {
  if (MoveCount + SearchPly > MaxMoves || StopSearch.load(std::memory_order_relaxed)) return 0;
  ++SearchPly;
  if (SearchPly > MaxPlyReached) MaxPlyReached = SearchPly;
  const int ply = static_cast<int>(SearchPly);

  const uint64_t yellowFours = SidewaysFours(ColourBits[0]);
  const uint64_t redFours = SidewaysFours(ColourBits[1]);
  const uint64_t ownWins = (side == Yellow ? yellowFours : redFours) | VerticalFours(DiscsOf(side));
  const int lastFree = FreeCells[lastColumn];
  if (lastFree != 0 && HasBit(ownWins, lastColumn, lastFree)) {
    --SearchPly;
    return WinValue - ply;
  }

  // The opponent's winning cells among the playable ones, at most one per column.
  const uint64_t threats =
      ((side == Yellow ? redFours : yellowFours) | VerticalFours(DiscsOf(-side))) & PlayableCells(OccupiedCells());
  if ((threats & (threats - 1)) != 0) {  // two or more
    --SearchPly;
    return ply - 999;
  }
  if (threats != 0) {
    const int threatColumn = std::countr_zero(threats) / ColumnStride + 1;
    // The block is forced. The keys follow the disc too, so that an endgame re-search further
    // down probes and stores under the position it really searches.
    ++NodeCount;
    const int slot = DropDisc(threatColumn, side);
    const int value = -Threat(-side, threatColumn, pv, -beta, -alpha);
    TakeBackDisc(threatColumn, slot, side);
    --SearchPly;
    return value;
  }

  const int plyAboutToBePlayed = MoveCount + ply;
  if (pv && EndgameExtensions < 1 &&
      (plyAboutToBePlayed > 39 || (plyAboutToBePlayed > 38 && MoveCount > 5) ||
       (plyAboutToBePlayed > 37 && MoveCount > 7))) {
    const uint32_t savedLimit = DepthLimit;
    DepthLimit = std::min<uint32_t>(DepthLimit + 1, MaxMoves);
    --SearchPly;
    ++EndgameExtensions;
    int value = Node(side, alpha, beta, lastColumn, true);
    if (value > beta) value = Node(side, beta, 1000, lastColumn, true);
    if (value < alpha) value = Node(side, -1000, alpha, lastColumn, true);
    DepthLimit = savedLimit;
    ++SearchPly;
    --EndgameExtensions;
    --SearchPly;
    return value;
  }

  const int value = EvaluateBits(yellowFours, redFours) * side;
  --SearchPly;
  return value;
}

void Engine::ResetSearchTables() {
  int order[7] = {4, 3, 5, 6, 2, 1, 7};
  if (MoveCount > 8) {
    order[0] = 3;
    order[1] = 5;
    order[2] = 4;
  }
  for (int ply = 0; ply < MaxPly; ++ply) {
    KillerColumn[ply] = 0;
    KillerSlot[ply] = 0;
    for (int k = 0; k < 7; ++k) {
      MoveOrder[ply][k] = order[k] - 1;
      OrderScore[ply][k] = -1000;
    }
  }
  for (int c = 1; c <= 7; ++c) FreeCells[c] = CountFreeCells(c);
}
