// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The transposition table: one 8-byte entry per slot, addressed by the low bits of
// HashIndexKey and checked against HashKey (a hit under MirrorHashKey counts too).
// The probe and store rules are inline so that the search pays no call per node; the
// table never allocates while a search runs.
//
// Life of the table, for the program's start and the hash-size menu:
//  - RequestTranspositionTable(k) fits k to memory and returns it at once; the memory is
//    obtained later, by EnsureTranspositionTable. ResizeTranspositionTable(k) does both.
//  - EnsureTranspositionTable() builds a requested table, or waits for a build under way on
//    another thread. The engine calls it before every search (NodeSearch and ThreatSearch do
//    so themselves when called from outside a search), so a window can request its table
//    at start-up and show itself at once. Either thread may call it.
//  - Building maps fresh memory and touches none of it; the system supplies each page zeroed
//    on first use, and an all-zero table reads as a cleared one. No size takes measurable time.
//  - ClearTranspositionTable is logical: it starts a new epoch, and every cache line of
//    entries stored in an earlier epoch reads as cleared. What the probe and store rules
//    see is exactly what they would see after clearing every entry. Only every 255th
//    clearing, when the epoch numbers come round, walks the lines once.
#pragma once

#include <cstdint>

#include "engine/core/position.h"
#include "engine/core/search_state.h"

// Word 0 is the lock (the HashKey of the stored position, 0 = empty). Word 1:
//   bits  0-9   value magnitude          bit 23      sign (1 = negative)
//   bits 10-15  ply number (6 bits)      bits 24-29  horizon (6 bits)
//   bits 16-21  best move column 1..7    bit 30      bound flag B
//   bit  22     always 0                 bit 31      bound flag A
// Flags: both clear = exact; B alone = lower bound (failed high); both = upper bound.
struct TableEntry {
  uint32_t lock;
  uint32_t data;
};
static_assert(sizeof(TableEntry) == 8, "one slot is one 8-byte access");

constexpr uint32_t EntryMagnitudeMask = 0x3FF;
constexpr int EntryPlyShift = 10;
constexpr int EntryMoveShift = 16;
constexpr uint32_t EntrySignBit = 1u << 23;
constexpr int EntryHorizonShift = 24;
constexpr uint32_t EntryFlagB = 1u << 30;
constexpr uint32_t EntryFlagA = 1u << 31;
constexpr uint32_t EntryFieldMask = 0x3F;  // ply number, best move and horizon are 6 bits

// A cleared entry: value magnitude 4, ply number 63; best move and sign keep their bits.
constexpr uint32_t ClearedEntryBits = (63u << EntryPlyShift) | 4u;
constexpr uint32_t EntryKeptOnClear = 0x00FF0000;

// Bits 19-22 are 0 in every entry the rules write (a best move needs 3 of its 6 bits, and
// bit 22 is always 0). The table keeps its clearing epochs there; readers never see them.
constexpr uint32_t EntrySpareBits = 0x00780000;
constexpr int EntrySpareShift = 19;

constexpr int MinHashExponent = 16;
constexpr int MaxHashExponent = 27;
constexpr int DefaultHashExponent = 24;

extern TableEntry* TranspositionTable;  // the built table: TableIndexMask + 1 entries
extern uint32_t TableIndexMask;         // entry count - 1
extern int HashExponent;                // the size requested last (built, or to be built)
extern uint64_t TableFillCount;         // stores into empty entries since the last clearing

// Clearing by epochs. Each line of eight entries (one 64-byte cache line, the table is
// aligned to them) carries the epoch of its last store, 8 bits kept in the spare bits of its
// first two entries; a line of another epoch than TableEpoch reads as cleared. Fresh memory
// holds epoch 0, and TableEpoch never is 0.
constexpr uint32_t EntriesPerLine = 8;
extern uint8_t TableEpoch;

inline uint32_t LineEpoch(const TableEntry* line) {
  return ((line[0].data & EntrySpareBits) >> EntrySpareShift) |
         ((line[1].data & EntrySpareBits) >> (EntrySpareShift - 4));
}

// The entry as the rules see it: a line of an earlier epoch reads as a cleared entry.
inline TableEntry ReadTableEntry(uint32_t indexKey) {
  const uint32_t index = indexKey & TableIndexMask;
  const TableEntry e = TranspositionTable[index];
  const uint32_t data = e.data & ~EntrySpareBits;
  if (LineEpoch(TranspositionTable + (index & ~(EntriesPerLine - 1))) == TableEpoch) return {e.lock, data};
  return {0, (data & EntryKeptOnClear) | ClearedEntryBits};
}

// Brings a line of an earlier epoch into the current one, clearing its entries for real.
void ClaimTableLine(TableEntry* line);

inline void WriteTableEntry(uint32_t indexKey, TableEntry entry) {
  const uint32_t index = indexKey & TableIndexMask;
  TableEntry* line = TranspositionTable + (index & ~(EntriesPerLine - 1));
  if (LineEpoch(line) != TableEpoch) ClaimTableLine(line);
  TableEntry& slot = TranspositionTable[index];
  slot = {entry.lock, (entry.data & ~EntrySpareBits) | (slot.data & EntrySpareBits)};
}

// Asks the memory system for the entry of a position the search is about to visit.
// Always inlined: GCC takes a wrapper of a prefetch for a call without effect and drops it.
[[gnu::always_inline]] inline void PrefetchTableEntry(uint32_t indexKey) {
  __builtin_prefetch(TranspositionTable + (indexKey & TableIndexMask));
}

inline int EntryValue(const TableEntry& e) {
  const int magnitude = static_cast<int>(e.data & EntryMagnitudeMask);
  return (e.data & EntrySignBit) ? -magnitude : magnitude;
}
inline uint32_t EntryPly(const TableEntry& e) { return (e.data >> EntryPlyShift) & EntryFieldMask; }
inline int EntryBestMove(const TableEntry& e) {
  return static_cast<int>((e.data >> EntryMoveShift) & EntryFieldMask);
}
inline uint32_t EntryHorizon(const TableEntry& e) {
  return (e.data >> EntryHorizonShift) & EntryFieldMask;
}
inline bool EntryFlagASet(const TableEntry& e) { return (e.data & EntryFlagA) != 0; }
inline bool EntryFlagBSet(const TableEntry& e) { return (e.data & EntryFlagB) != 0; }

inline uint32_t PackEntryData(int value, uint32_t ply, int bestMove, uint32_t horizon, bool flagA,
                              bool flagB) {
  const uint32_t magnitude = static_cast<uint32_t>(value < 0 ? -value : value) & EntryMagnitudeMask;
  return magnitude | ((ply & EntryFieldMask) << EntryPlyShift) |
         ((static_cast<uint32_t>(bestMove) & EntryFieldMask) << EntryMoveShift) |
         (value < 0 ? EntrySignBit : 0u) | ((horizon & EntryFieldMask) << EntryHorizonShift) |
         (flagB ? EntryFlagB : 0u) | (flagA ? EntryFlagA : 0u);
}

inline uint64_t TableEntryCount() { return uint64_t{TableIndexMask} + 1; }

// Horizon of the running search in absolute plies; stored horizons are compared with it.
inline uint32_t SearchHorizon() { return uint32_t{MoveCount} + DepthLimit; }

// What a node learns at its entry. It keeps `seen` (the entry as read) for its store
// decision at the end, even if the slot is overwritten meanwhile.
struct EntryProbe {
  TableEntry seen;
  int hashMove;   // column to search first: 4 without a hit, 0 when the hit names no column
  bool answered;  // the stored value is the node's result
  int value;
};

// Node-entry probe at the position on the board, for the node's window alpha, beta.
inline EntryProbe ProbeNodeEntry(int alpha, int beta) {
  EntryProbe probe{ReadTableEntry(HashIndexKey), 4, false, 0};
  const TableEntry& e = probe.seen;
  const bool direct = e.lock == HashKey;
  if (!direct && e.lock != MirrorHashKey) return probe;
  // Every hit goes through the mirror test too: on a symmetric position both match and the
  // mirrored move is the equivalent one.
  const int stored = EntryBestMove(e);
  const bool mirrored = e.lock == MirrorHashKey;
  probe.hashMove = stored == 0 ? 0 : (mirrored ? 8 - stored : stored);
  if (EntryHorizon(e) >= SearchHorizon()) {
    const int value = EntryValue(e);
    const bool flagA = EntryFlagASet(e);
    const bool flagB = EntryFlagBSet(e);
    // Only an upper bound can answer at or below alpha: a lower bound there says nothing
    // about the node's window, and taking it made full-depth searches misjudge endgames.
    if ((!flagA && !flagB) || (flagA && flagB && value <= alpha) || (flagB && !flagA && value >= beta)) {
      probe.answered = true;
      probe.value = value;
    }
  }
  return probe;
}

// Enhanced transposition cut-off: would the child after a disc of `side` at (column, slot)
// refute the node? Sets `value` (the negated stored value, for the node) when it does.
// The probe needs only the child's keys, so the Board cell is left alone.
inline bool ProbeChild(int column, int slot, int side, int beta, int& value) {
  UpdateHashKeys(column, slot, side);
  const TableEntry e = ReadTableEntry(HashIndexKey);
  const bool counts = e.lock != 0 && (e.data & 0xFFFF) != static_cast<uint32_t>(NoValue) &&
                      (e.lock == HashKey || e.lock == MirrorHashKey) &&
                      EntryHorizon(e) >= SearchHorizon() && -EntryValue(e) >= beta &&
                      // a lower bound of the child is only an upper bound of the node's move
                      !(EntryFlagBSet(e) && !EntryFlagASet(e));
  UpdateHashKeys(column, slot, side);
  if (counts) value = -EntryValue(e);
  return counts;
}

// Horizon store: the value a horizon node obtained from the threat search. nodePly is the
// node's SearchPly (before its exit decrement); the entry records one ply less than an
// interior node would.
inline void StoreHorizon(TableEntry seen, int value, uint32_t nodePly) {
  if (StopSearch.load(std::memory_order_relaxed)) return;
  if (seen.lock != HashKey && seen.lock != MirrorHashKey && seen.lock != 0) return;
  WriteTableEntry(HashIndexKey,
                  {HashKey, PackEntryData(value, MoveCount + nodePly - 1, 0, SearchHorizon(), false, false)});
  if (seen.lock == 0) ++TableFillCount;
}

// Node store at the end of a searched node: its maximum, best move and bound flags.
// A deeper result stays, and so does another position's entry stored more than seven
// plies nearer the start of the game.
inline void StoreNode(TableEntry seen, int value, int bestMove, bool flagA, bool flagB,
                      int lastChildValue, uint32_t nodePly) {
  if (StopSearch.load(std::memory_order_relaxed)) return;
  if (EntryHorizon(seen) > SearchHorizon()) return;
  if (lastChildValue == NoValue) return;
  const uint32_t ply = MoveCount + nodePly;
  const bool own = seen.lock == HashKey || seen.lock == MirrorHashKey;
  // ply - 7 wraps to a huge number in the first seven plies, so the test cannot pass there.
  if (!own && seen.lock != 0 && EntryPly(seen) < ply - 7) return;
  WriteTableEntry(HashIndexKey, {HashKey, PackEntryData(value, ply, bestMove, SearchHorizon(), flagA, flagB)});
  if (seen.lock == 0) ++TableFillCount;
}

// Empties the table (a new epoch); ClearTranspositionTableShown (engine/services/
// status_text.h) does the same with the user's status texts around it.
void ClearTranspositionTable();

// fill counter x 100 / entry count.
int TableFillPercent();

// The engine half of the hash-size menu: fits the exponent (clamped to 16..27) to the
// physical memory (the available memory when memTest, else the total) and returns that k;
// the table of 2^k entries, cleared, replaces the old one at the next
// EnsureTranspositionTable. Status texts and the message about a lowered size are the
// caller's. Call it only while no search runs.
int RequestTranspositionTable(int exponent, bool memTest = true);

// Builds the requested table if it is not built yet; waits while another thread builds it.
// Cheap when there is nothing to do. Never fails: should the system refuse the memory, the
// exponent is lowered (HashExponent tells) down to the smallest table, which always exists.
void EnsureTranspositionTable();

// Request and build in one: returns the exponent of the table now in place.
int ResizeTranspositionTable(int exponent, bool memTest = true);
