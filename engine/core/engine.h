// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One engine: a position, the scratch state of its search, its transposition table, what
// it is told from outside, its stop flag and its random source. The heuristic search
// (search.h), the evaluation (evaluation.h) and the table's probe and store rules
// (table_probes.h) are its member functions and work on this object alone, so engines on
// different threads do not meet. The program's own engine is MainEngine
// (engine/services/main_engine.h).
//
// The parts are bases rather than members so that the search reads them as plain names
// (Board, SearchPly, TranspositionTable); the hot path then costs what it cost on fixed
// addresses, one base register more.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/position.h"
#include "engine/core/position_bits.h"
#include "engine/core/search_options.h"
#include "engine/core/search_state.h"
#include "engine/core/transposition_table.h"

// What a node learns at its entry. It keeps `seen` (the entry as read) for its store
// decision at the end, even if the slot is overwritten meanwhile.
struct EntryProbe {
  TableEntry seen;
  int hashMove;   // column to search first: 4 without a hit, 0 when the hit names no column
  bool answered;  // the stored value is the node's result
  int value;
};

class Engine : public Position, public SearchState, public HashTable, public SearchOptions {
 public:
  // Makes every node return 0 at once. Set by another thread (the window's stop, a
  // deadline) and read by the search with relaxed order: a late look only costs a node.
  std::atomic<uint8_t> StopSearch{0};

  // ---- The search (search.cpp) ----
  // Value of the position for `side` (+1 yellow, -1 red), the colour to move. The caller has
  // played the move into `lastColumn` (Board, FreeCells, keys) and holds SearchPly at the
  // parent's value. Builds a requested transposition table first and takes the position's
  // bitboards from the Board. `pv` lets the horizon search make its endgame re-search.
  int NodeSearch(int side, int alpha, int beta, int lastColumn, bool pv);
  // The horizon search: immediate wins and forced blocks are played out; a quiet position
  // gets the static evaluation, or near the end of the game a full re-search one ply deeper.
  int ThreatSearch(int side, int lastColumn, bool pv, int alpha, int beta);
  // Re-sorts the first `count` entries of a ply of MoveOrder by OrderScore, largest first;
  // equal scores keep their order.
  void SortPly(int ply, int count = 7);
  // Sets the move order and killers of every ply for a new search and recounts FreeCells.
  void ResetSearchTables();

  // A disc of `colour` on top of `column` for searching (Board, its bits, FreeCells, keys);
  // returns its slot. TakeBackDisc reverses it.
  int DropDisc(int column, int colour) {
    const int slot = FreeCells[column];
    Cell(column, slot) = colour;
    ColourBits[ColourIndex(colour)] ^= uint64_t{1} << CellBit(column, slot);
    FreeCells[column] = slot - 1;
    UpdateHashKeys(column, slot, colour);
    return slot;
  }
  void TakeBackDisc(int column, int slot, int colour) {
    UpdateHashKeys(column, slot, colour);
    Cell(column, slot) = Empty;
    ColourBits[ColourIndex(colour)] ^= uint64_t{1} << CellBit(column, slot);
    FreeCells[column] = slot;
  }

  // ---- The evaluation (evaluation.cpp) ----
  // The value for FirstPlayer (multiply by the side to move for the negamax value) of a
  // position inside a search, where the bitboards are current and the node has the sideways
  // fours of both colours at hand: about +300 when the first player's odd-row threats
  // dominate, -300 or -400 when the second player's threats do, near 0 otherwise, refined by
  // a count of potential threats. Reads the position and SearchPly; changes nothing.
  int EvaluateBits(uint64_t yellowFours, uint64_t redFours) const;
  // Would a disc of `colour` at (column, slot) make a sideways window of four through it
  // holding three discs of that colour and one empty cell?
  bool ThreatAt(int column, int slot, int colour) const;

  // ---- The table's probe and store rules at the position on the board (table_probes.h) ----
  uint32_t SearchHorizon() const;
  EntryProbe ProbeNodeEntry(int alpha, int beta) const;
  bool ProbeChild(int column, int slot, int side, int beta, int& value);
  void StoreHorizon(TableEntry seen, int value, uint32_t nodePly);
  void StoreNode(TableEntry seen, int value, int bestMove, bool flagA, bool flagB, int lastChildValue,
                 uint32_t nodePly);

  // ---- The random source: uniform integers 0..2147483647 ----
  int32_t NextRandom();
  void SeedRandom(uint64_t seed) { randomState_ = seed; }

 private:
  int Node(int side, int alpha, int beta, int lastColumn, bool pv);
  int Threat(int side, int lastColumn, bool pv, int alpha, int beta);
  int ProbeDatabases();
  void PrefetchChildEntry(int column, int slot, int side) const;

  uint64_t randomState_ = 0x2545F4914F6CDD1DULL;
};
