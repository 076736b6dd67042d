// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The transposition table: one 8-byte entry per slot, addressed by the low bits of
// HashIndexKey and checked against HashKey (a hit under MirrorHashKey counts too).
// The probe and store rules (table_probes.h) are inline so that the search pays no call per
// node; the table never allocates while a search runs. Each engine has its own table.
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

#include <atomic>
#include <cstdint>
#include <mutex>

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

// Clearing by epochs. Each line of eight entries (one 64-byte cache line, the table is
// aligned to them) carries the epoch of its last store, 8 bits kept in the spare bits of its
// first two entries; a line of another epoch than TableEpoch reads as cleared. Fresh memory
// holds epoch 0, and TableEpoch never is 0.
constexpr uint32_t EntriesPerLine = 8;

inline uint32_t LineEpoch(const TableEntry* line) {
  return ((line[0].data & EntrySpareBits) >> EntrySpareShift) |
         ((line[1].data & EntrySpareBits) >> (EntrySpareShift - 4));
}

inline int EntryValue(const TableEntry& e) {
  const int magnitude = static_cast<int>(e.data & EntryMagnitudeMask);
  return (e.data & EntrySignBit) ? -magnitude : magnitude;
}
inline uint32_t EntryPly(const TableEntry& e) { return (e.data >> EntryPlyShift) & EntryFieldMask; }
inline int EntryBestMove(const TableEntry& e) { return static_cast<int>((e.data >> EntryMoveShift) & EntryFieldMask); }
inline uint32_t EntryHorizon(const TableEntry& e) { return (e.data >> EntryHorizonShift) & EntryFieldMask; }
inline bool EntryFlagASet(const TableEntry& e) { return (e.data & EntryFlagA) != 0; }
inline bool EntryFlagBSet(const TableEntry& e) { return (e.data & EntryFlagB) != 0; }

inline uint32_t PackEntryData(int value, uint32_t ply, int bestMove, uint32_t horizon, bool flagA, bool flagB) {
  const uint32_t magnitude = static_cast<uint32_t>(value < 0 ? -value : value) & EntryMagnitudeMask;
  return magnitude | ((ply & EntryFieldMask) << EntryPlyShift) |
         ((static_cast<uint32_t>(bestMove) & EntryFieldMask) << EntryMoveShift) | (value < 0 ? EntrySignBit : 0u) |
         ((horizon & EntryFieldMask) << EntryHorizonShift) | (flagB ? EntryFlagB : 0u) | (flagA ? EntryFlagA : 0u);
}

// A table of 2^HashExponent entries and the rules of its life. Not copyable: the search
// holds on to its memory.
class HashTable {
 public:
  HashTable();
  ~HashTable();
  HashTable(const HashTable&) = delete;
  HashTable& operator=(const HashTable&) = delete;

  TableEntry* TranspositionTable;  // the built table: TableIndexMask + 1 entries
  uint32_t TableIndexMask;         // entry count - 1
  int HashExponent;                // the size requested last (built, or to be built)
  uint64_t TableFillCount = 0;     // stores into empty entries since the last clearing
  uint8_t TableEpoch = 1;

  // The entry as the rules see it: a line of an earlier epoch reads as a cleared entry.
  TableEntry ReadTableEntry(uint32_t indexKey) const {
    const uint32_t index = indexKey & TableIndexMask;
    const TableEntry e = TranspositionTable[index];
    const uint32_t data = e.data & ~EntrySpareBits;
    if (LineEpoch(TranspositionTable + (index & ~(EntriesPerLine - 1))) == TableEpoch) return {e.lock, data};
    return {0, (data & EntryKeptOnClear) | ClearedEntryBits};
  }

  // Brings a line of an earlier epoch into the current one, clearing its entries for real.
  void ClaimTableLine(TableEntry* line);

  // Makes the system back every page of a freshly built table now. A new table is mapped
  // but not yet backed; left so, the first search pays for the page faults on its clock
  // (tens of milliseconds for 2^24 entries, more under load). Once per built table.
  void TouchTable();

  void WriteTableEntry(uint32_t indexKey, TableEntry entry) {
    const uint32_t index = indexKey & TableIndexMask;
    TableEntry* line = TranspositionTable + (index & ~(EntriesPerLine - 1));
    if (LineEpoch(line) != TableEpoch) ClaimTableLine(line);
    TableEntry& slot = TranspositionTable[index];
    slot = {entry.lock, (entry.data & ~EntrySpareBits) | (slot.data & EntrySpareBits)};
  }

  // Asks the memory system for the entry of a position the search is about to visit.
  // Always inlined: GCC takes a wrapper of a prefetch for a call without effect and drops it.
  [[gnu::always_inline]] void PrefetchTableEntry(uint32_t indexKey) const {
    __builtin_prefetch(TranspositionTable + (indexKey & TableIndexMask));
  }

  uint64_t TableEntryCount() const { return uint64_t{TableIndexMask} + 1; }

  // Empties the table (a new epoch); ClearTranspositionTableShown (engine/services/
  // status_text.h) does the same with the user's status texts around it.
  void ClearTranspositionTable();

  // fill counter x 100 / entry count.
  int TableFillPercent() const;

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

 private:
  void StartNewEpoch();
  void ReleaseTable();
  int Build(int exponent);

  // The smallest table is obtained with the object and kept to its end: it is the table
  // before the first build, and the one left when the system refuses every larger size.
  TableEntry* smallest_;
  bool untouched_ = false;                 // built and not yet backed page by page
  std::mutex buildMutex_;                  // one build at a time; Ensure waits on it
  std::atomic<bool> buildPending_{false};  // a requested table is not built yet
  int requestedExponent_;
};
