// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/transposition_table.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/memory.h"

namespace {

// The smallest table lives in the program image, zero from the start: it is the table
// before the first build, and the one left when the system refuses every larger size.
constexpr uint32_t SmallestEntryCount = uint32_t{1} << MinHashExponent;
alignas(64) TableEntry SmallestTable[SmallestEntryCount];

}  // namespace

TableEntry* TranspositionTable = SmallestTable;
uint32_t TableIndexMask = SmallestEntryCount - 1;
int HashExponent = MinHashExponent;
uint64_t TableFillCount = 0;
uint8_t TableEpoch = 1;

namespace {

std::mutex BuildMutex;                 // one build at a time; Ensure waits on it
std::atomic<bool> BuildPending{false};  // a requested table is not built yet
int RequestedExponent = MinHashExponent;

void StartNewEpoch() {
  if (++TableEpoch == 0) {
    // After 255 epochs the numbers come round again: give every line epoch 0, which is never
    // current, first. Lines never written are left untouched.
    const uint64_t count = TableEntryCount();
    for (uint64_t line = 0; line < count; line += EntriesPerLine) {
      TableEntry* entries = TranspositionTable + line;
      if (LineEpoch(entries) == 0) continue;
      entries[0].data &= ~EntrySpareBits;
      entries[1].data &= ~EntrySpareBits;
    }
    TableEpoch = 1;
  }
  TableFillCount = 0;
}

void ReleaseTable() {
  if (TranspositionTable != SmallestTable)
    ReleaseTableMemory(TranspositionTable, TableEntryCount() * sizeof(TableEntry));
  TranspositionTable = SmallestTable;
  TableIndexMask = SmallestEntryCount - 1;
}

// Replaces the table by a cleared one of 2^exponent entries, or of the largest smaller
// size the system grants. Fresh memory is zero, and zero epochs are old ones: the new table
// reads as cleared without a write.
int Build(int exponent) {
  ReleaseTable();
  for (; exponent > MinHashExponent; --exponent) {
    const uint64_t entries = uint64_t{1} << exponent;
    if (void* table = AllocateTableMemory(entries * sizeof(TableEntry))) {
      TranspositionTable = static_cast<TableEntry*>(table);
      TableIndexMask = static_cast<uint32_t>(entries - 1);
      TableEpoch = 1;
      TableFillCount = 0;
      HashExponent = exponent;
      return exponent;
    }
  }
  StartNewEpoch();  // the smallest table may hold entries of an earlier use
  HashExponent = MinHashExponent;
  return MinHashExponent;
}

}  // namespace

void ClaimTableLine(TableEntry* line) {
  for (uint32_t k = 0; k < EntriesPerLine; ++k) {
    line[k].lock = 0;
    line[k].data = (line[k].data & EntryKeptOnClear & ~EntrySpareBits) | ClearedEntryBits;
  }
  line[0].data |= (uint32_t{TableEpoch} & 0xF) << EntrySpareShift;
  line[1].data |= (uint32_t{TableEpoch} >> 4) << EntrySpareShift;
}

void ClearTranspositionTable() { StartNewEpoch(); }

int TableFillPercent() { return static_cast<int>(TableFillCount * 100 / TableEntryCount()); }

int RequestTranspositionTable(int exponent, bool memTest) {
  exponent = FitHashToMemory(std::clamp(exponent, MinHashExponent, MaxHashExponent), memTest);
  const std::lock_guard<std::mutex> lock(BuildMutex);
  RequestedExponent = exponent;
  HashExponent = exponent;
  TableFillCount = 0;
  BuildPending.store(true, std::memory_order_release);
  return exponent;
}

void EnsureTranspositionTable() {
  if (!BuildPending.load(std::memory_order_acquire)) return;
  const std::lock_guard<std::mutex> lock(BuildMutex);
  if (!BuildPending.load(std::memory_order_relaxed)) return;
  Build(RequestedExponent);
  BuildPending.store(false, std::memory_order_release);
}

int ResizeTranspositionTable(int exponent, bool memTest) {
  RequestTranspositionTable(exponent, memTest);
  EnsureTranspositionTable();
  return HashExponent;
}
