// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A table of search results shared by every position a run solves (and by its threads).
// Each bucket has two entries: one keeps the result nearest the root seen there (the most
// expensive to recompute, and shared between neighbouring positions of a sorted run), the
// other always takes the newest. A 64-bit entry holds the part of the key the bucket number
// does not imply, so a hit is never a false match and threads need no locks.
//
// The kept entry ages: a run calls NewGeneration() when it turns to other positions, and an
// entry from an earlier generation gives way to any newer result. Without that, the roots
// of positions solved hours ago (each searched once, never needed again) came to hold the
// kept entry of nearly every bucket, and a long run got slower the longer it ran.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace solver {

enum class Bound : uint8_t { None = 0, Lower = 1, Upper = 2, Exact = 3 };

struct TableHit {
  Bound bound = Bound::None;
  int score = 0;
  int bestColumn = -1;  // -1 when unknown
};

class TranspositionTable {
 public:
  // 2^log2Entries entries of 8 bytes; log2Entries from 10 to 34.
  explicit TranspositionTable(int log2Entries);

  TableHit Probe(uint64_t key) const {
    const uint64_t mixed = Mix(key);
    const std::atomic<uint64_t>* bucket = &slots_[2 * Bucket(mixed)];
    const uint64_t tag = Tag(mixed);
    for (int i = 0; i < 2; ++i) {
      const uint64_t word = bucket[i].load(std::memory_order_relaxed);
      if (TagOf(word) == tag && word != 0) return Decode(word);
    }
    return {};
  }

  // Asks for the bucket of `key` ahead of its probe or store.
  void Prefetch(uint64_t key) const { __builtin_prefetch(&slots_[2 * Bucket(Mix(key))]); }

  // `plies`: discs on the board of the stored position.
  void Store(uint64_t key, int plies, Bound bound, int score, int bestColumn) {
    const uint64_t mixed = Mix(key);
    std::atomic<uint64_t>* bucket = &slots_[2 * Bucket(mixed)];
    const uint64_t tag = Tag(mixed);
    const uint64_t generation = generation_.load(std::memory_order_relaxed);
    const uint64_t word = (generation << GenerationShift) | (tag << TagShift) | (static_cast<uint64_t>(plies) << 12) |
                          (static_cast<uint64_t>(score + 64) << 5) | (static_cast<uint64_t>(bound) << 3) |
                          (bestColumn < 0 ? 7u : unsigned(bestColumn));
    const uint64_t kept = bucket[0].load(std::memory_order_relaxed);
    const bool sameKept = TagOf(kept) == tag;
    if (kept == 0 || sameKept || (kept >> GenerationShift) != generation ||
        plies <= static_cast<int>((kept >> 12) & 63)) {
      if (!sameKept && kept != 0) bucket[1].store(kept, std::memory_order_relaxed);
      bucket[0].store(word, std::memory_order_relaxed);
    } else {
      bucket[1].store(word, std::memory_order_relaxed);
    }
  }

  // Entries stored from now on outrank every older one for the kept place.
  void NewGeneration() {
    generation_.store((generation_.load(std::memory_order_relaxed) + 1) & GenerationMask, std::memory_order_relaxed);
  }

  void Clear();
  // How often Clear() ran: a solver's own table follows the shared one by it.
  uint64_t Clears() const { return clears_.load(std::memory_order_relaxed); }
  int Log2Entries() const { return bits_; }

 private:
  static constexpr int KeyBits = 49;  // position keys are below 2^49
  static constexpr int TagShift = 18;
  static constexpr uint64_t KeyMask = (uint64_t{1} << KeyBits) - 1;
  // The generation takes the top bits, above the longest tag (40 bits at 2^10 entries).
  static constexpr int GenerationShift = 58;
  static constexpr uint64_t GenerationMask = 63;

  static uint64_t TagOf(uint64_t word) { return (word & ((uint64_t{1} << GenerationShift) - 1)) >> TagShift; }

  // Multiplying by an odd number is a bijection modulo 2^49: the bucket (high bits) and
  // the tag (low bits) together give the key back.
  static uint64_t Mix(uint64_t key) { return (key * 0x1F3D5B79A3C9ull) & KeyMask; }
  size_t Bucket(uint64_t mixed) const { return mixed >> (KeyBits - bits_ + 1); }
  uint64_t Tag(uint64_t mixed) const { return mixed & ((uint64_t{1} << (KeyBits - bits_ + 1)) - 1); }

  static TableHit Decode(uint64_t word) {
    return {static_cast<Bound>((word >> 3) & 3), static_cast<int>((word >> 5) & 0x7F) - 64,
            (word & 7) == 7 ? -1 : static_cast<int>(word & 7)};
  }

  struct FreeSlots {
    // Not named "slots": Qt code that includes this header defines that word away.
    void operator()(std::atomic<uint64_t>* entries) const { std::free(entries); }
  };

  int bits_;
  std::atomic<uint64_t> generation_{0};
  std::atomic<uint64_t> clears_{0};
  std::unique_ptr<std::atomic<uint64_t>[], FreeSlots> slots_;
};

}  // namespace solver
