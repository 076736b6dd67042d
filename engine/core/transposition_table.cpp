// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/transposition_table.h"

#include <algorithm>
#include <new>

#include "engine/core/memory.h"

namespace {

constexpr uint32_t SmallestEntryCount = uint32_t{1} << MinHashExponent;

}  // namespace

// Zero-filled and aligned to the cache lines the epochs are kept in.
HashTable::HashTable()
    : TranspositionTable(new (std::align_val_t{64}) TableEntry[SmallestEntryCount]()),
      TableIndexMask(SmallestEntryCount - 1),
      HashExponent(MinHashExponent),
      smallest_(TranspositionTable),
      requestedExponent_(MinHashExponent) {}

HashTable::~HashTable() {
  ReleaseTable();
  ::operator delete[](smallest_, std::align_val_t{64});
}

void HashTable::StartNewEpoch() {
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

void HashTable::ReleaseTable() {
  if (TranspositionTable != smallest_) ReleaseTableMemory(TranspositionTable, TableEntryCount() * sizeof(TableEntry));
  TranspositionTable = smallest_;
  TableIndexMask = SmallestEntryCount - 1;
}

// Replaces the table by a cleared one of 2^exponent entries, or of the largest smaller
// size the system grants. Fresh memory is zero, and zero epochs are old ones: the new table
// reads as cleared without a write.
int HashTable::Build(int exponent) {
  ReleaseTable();
  for (; exponent > MinHashExponent; --exponent) {
    const uint64_t entries = uint64_t{1} << exponent;
    if (void* table = AllocateTableMemory(entries * sizeof(TableEntry))) {
      TranspositionTable = static_cast<TableEntry*>(table);
      TableIndexMask = static_cast<uint32_t>(entries - 1);
      TableEpoch = 1;
      TableFillCount = 0;
      HashExponent = exponent;
      untouched_ = true;
      return exponent;
    }
  }
  StartNewEpoch();  // the smallest table may hold entries of an earlier use
  HashExponent = MinHashExponent;
  return MinHashExponent;
}

void HashTable::TouchTable() {
  if (!untouched_) return;
  untouched_ = false;
  TouchTableMemory(TranspositionTable, TableEntryCount() * sizeof(TableEntry));
}

void HashTable::ClaimTableLine(TableEntry* line) {
  for (uint32_t k = 0; k < EntriesPerLine; ++k) {
    line[k].lock = 0;
    line[k].data = (line[k].data & EntryKeptOnClear & ~EntrySpareBits) | ClearedEntryBits;
  }
  line[0].data |= (uint32_t{TableEpoch} & 0xF) << EntrySpareShift;
  line[1].data |= (uint32_t{TableEpoch} >> 4) << EntrySpareShift;
}

void HashTable::ClearTranspositionTable() { StartNewEpoch(); }

int HashTable::TableFillPercent() const { return static_cast<int>(TableFillCount * 100 / TableEntryCount()); }

int HashTable::RequestTranspositionTable(int exponent, bool memTest) {
  exponent = FitHashToMemory(std::clamp(exponent, MinHashExponent, MaxHashExponent), memTest);
  const std::lock_guard<std::mutex> lock(buildMutex_);
  requestedExponent_ = exponent;
  HashExponent = exponent;
  TableFillCount = 0;
  buildPending_.store(true, std::memory_order_release);
  return exponent;
}

void HashTable::EnsureTranspositionTable() {
  if (!buildPending_.load(std::memory_order_acquire)) return;
  const std::lock_guard<std::mutex> lock(buildMutex_);
  if (!buildPending_.load(std::memory_order_relaxed)) return;
  Build(requestedExponent_);
  buildPending_.store(false, std::memory_order_release);
}

int HashTable::ResizeTranspositionTable(int exponent, bool memTest) {
  RequestTranspositionTable(exponent, memTest);
  EnsureTranspositionTable();
  return HashExponent;
}
