/*
 * Allocates two to the power log2Entries atomic slots, 1024 for 10, and zeroes them at
 * construction and on Clear.
 */
#include "transposition_table.h"

namespace solver {

TranspositionTable::TranspositionTable(int log2Entries)
    : bits_(log2Entries), slots_(new std::atomic<uint64_t>[size_t{1} << log2Entries]) {
  Clear();
}

void TranspositionTable::Clear() {
  const size_t count = size_t{1} << bits_;
  for (size_t i = 0; i < count; ++i) slots_[i].store(0, std::memory_order_relaxed);
}

}  // namespace solver
