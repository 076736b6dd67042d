// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/solver_table.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace solver {
namespace {

// Every probe lands on a random page, so with 4 KiB pages nearly every one also misses the
// address cache; 2 MiB pages keep the table's page entries in it.
constexpr size_t HugePage = size_t{2} << 20;

std::atomic<uint64_t>* AllocateSlots(size_t count) {
  const size_t bytes = (count * sizeof(std::atomic<uint64_t>) + HugePage - 1) / HugePage * HugePage;
  void* memory = std::aligned_alloc(HugePage, bytes);
  if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, bytes, MADV_HUGEPAGE);  // only advice: without it the table still works
#endif
  auto* slots = static_cast<std::atomic<uint64_t>*>(memory);
  for (size_t i = 0; i < count; ++i) new (&slots[i]) std::atomic<uint64_t>(0);
  return slots;
}

}  // namespace

TranspositionTable::TranspositionTable(int log2Entries)
    : bits_(log2Entries), slots_(AllocateSlots(size_t{1} << log2Entries)) {}

void TranspositionTable::Clear() {
  const size_t count = size_t{1} << bits_;
  for (size_t i = 0; i < count; ++i) slots_[i].store(0, std::memory_order_relaxed);
  clears_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace solver
