#include "transposition_table.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "memory.h"
#include "message_texts.h"
#include "status_text.h"

namespace {

// The smallest table lives in the program image, zero from the start: it is the table
// before the first build, and the one left when the system refuses every larger size.
constexpr uint32_t SmallestEntryCount = uint32_t{1} << MinHashExponent;
TableEntry SmallestTable[SmallestEntryCount];
uint8_t SmallestTableEpochs[SmallestEntryCount / EntriesPerLine];

}  // namespace

TableEntry* TranspositionTable = SmallestTable;
uint32_t TableIndexMask = SmallestEntryCount - 1;
int HashExponent = MinHashExponent;
uint64_t TableFillCount = 0;
uint8_t* TableLineEpochs = SmallestTableEpochs;
uint8_t TableEpoch = 1;

namespace {

std::mutex BuildMutex;                 // one build at a time; Ensure waits on it
std::atomic<bool> BuildPending{false};  // a requested table is not built yet
int RequestedExponent = MinHashExponent;

uint64_t LineCount() { return TableEntryCount() / EntriesPerLine; }

void StartNewEpoch() {
  if (++TableEpoch == 0) {
    // After 255 epochs the numbers come round again: make every line an old one first.
    std::memset(TableLineEpochs, 0, LineCount());
    TableEpoch = 1;
  }
  TableFillCount = 0;
}

void ReleaseTable() {
  if (TranspositionTable != SmallestTable) {
    ReleaseTableMemory(TranspositionTable, TableEntryCount() * sizeof(TableEntry));
    ReleaseTableMemory(TableLineEpochs, LineCount());
  }
  TranspositionTable = SmallestTable;
  TableLineEpochs = SmallestTableEpochs;
  TableIndexMask = SmallestEntryCount - 1;
}

// Replaces the table by a cleared one of 2^exponent entries, or of the largest smaller
// size the system grants. Fresh memory is zero, and zero epochs are old ones: the new table
// reads as cleared without a write.
int Build(int exponent) {
  ReleaseTable();
  for (; exponent > MinHashExponent; --exponent) {
    const uint64_t entries = uint64_t{1} << exponent;
    void* table = AllocateTableMemory(entries * sizeof(TableEntry));
    void* epochs = table ? AllocateTableMemory(entries / EntriesPerLine) : nullptr;
    if (epochs) {
      TranspositionTable = static_cast<TableEntry*>(table);
      TableLineEpochs = static_cast<uint8_t*>(epochs);
      TableIndexMask = static_cast<uint32_t>(entries - 1);
      TableEpoch = 1;
      TableFillCount = 0;
      HashExponent = exponent;
      return exponent;
    }
    ReleaseTableMemory(table, entries * sizeof(TableEntry));
  }
  StartNewEpoch();  // the smallest table may hold entries of an earlier use
  HashExponent = MinHashExponent;
  return MinHashExponent;
}

}  // namespace

void ClaimTableLine(uint32_t line) {
  TableEntry* entries = TranspositionTable + uint64_t{line} * EntriesPerLine;
  for (int k = 0; k < EntriesPerLine; ++k) {
    entries[k].lock = 0;
    entries[k].data = (entries[k].data & EntryKeptOnClear) | ClearedEntryBits;
  }
  TableLineEpochs[line] = TableEpoch;
}

void ClearTranspositionTable(bool showStatus) {
  if (showStatus) SetStatusText(MessageText("_delhash"));
  StartNewEpoch();
  if (showStatus) SetStatusText(MessageText("_hashdel"));
}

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
