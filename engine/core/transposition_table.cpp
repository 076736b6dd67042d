#include "transposition_table.h"

#include <algorithm>
#include <memory>
#include <new>

#include "memory.h"
#include "message_texts.h"
#include "status_text.h"

TableEntry* TranspositionTable = nullptr;
uint32_t TableIndexMask = 0;
int HashExponent = 0;
uint64_t TableFillCount = 0;

namespace {

std::unique_ptr<TableEntry[]> Storage;

void ClearEntries() {
  const uint64_t count = TableEntryCount();
  for (uint64_t i = 0; i < count; ++i) {
    TableEntry& e = TranspositionTable[i];
    e.lock = 0;
    e.data = (e.data & EntryKeptOnClear) | ClearedEntryBits;
  }
  TableFillCount = 0;
}

// Replaces the table by one of 2^exponent entries, or of the largest smaller size the
// allocator grants; the smallest size must succeed.
int Allocate(int exponent) {
  Storage.reset();
  TranspositionTable = nullptr;
  for (; exponent > MinHashExponent; --exponent) {
    Storage.reset(new (std::nothrow) TableEntry[size_t{1} << exponent]());
    if (Storage) break;
  }
  if (!Storage) Storage.reset(new TableEntry[size_t{1} << MinHashExponent]());
  TranspositionTable = Storage.get();
  TableIndexMask = (uint32_t{1} << exponent) - 1;
  HashExponent = exponent;
  ClearEntries();
  return exponent;
}

// A table exists before the first resize, so a search never meets a missing one.
[[maybe_unused]] const int Initial = Allocate(MinHashExponent);

}  // namespace

void ClearTranspositionTable(bool showStatus) {
  if (showStatus) SetStatusText(MessageText("_delhash"));
  ClearEntries();
  if (showStatus) SetStatusText(MessageText("_hashdel"));
}

int TableFillPercent() { return static_cast<int>(TableFillCount * 100 / TableEntryCount()); }

int ResizeTranspositionTable(int exponent, bool memTest) {
  exponent = std::clamp(exponent, MinHashExponent, MaxHashExponent);
  return Allocate(FitHashToMemory(exponent, memTest));
}
