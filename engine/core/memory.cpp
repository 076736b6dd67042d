// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/memory.h"

#include <sys/mman.h>
#include <sys/sysinfo.h>

#include <fstream>
#include <string>

namespace {

constexpr uint64_t HugePageBytes = uint64_t{2} << 20;

// Tables of a huge page or more take whole huge pages; smaller ones whole small pages.
uint64_t MappedBytes(uint64_t bytes) {
  const uint64_t unit = bytes >= HugePageBytes ? HugePageBytes : 4096;
  return (bytes + unit - 1) / unit * unit;
}

// MemAvailable of /proc/meminfo counts reclaimable caches; sysinfo's free memory does not.
uint64_t AvailableFromMeminfo() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes >> unit) {
    if (key == "MemAvailable:") return kilobytes * 1024;
  }
  return 0;
}

}  // namespace

uint64_t PhysicalMemoryBytes(bool available) {
  if (available) {
    if (const uint64_t bytes = AvailableFromMeminfo()) return bytes;
  }
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
  return (available ? uint64_t{info.freeram} + info.bufferram : uint64_t{info.totalram}) * unit;
}

int FitHashExponent(int exponent, uint64_t memoryBytes) {
  while (exponent > 16 && (uint64_t{8} << exponent) > memoryBytes) --exponent;
  return exponent;
}

int FitHashToMemory(int exponent, bool memTest) { return FitHashExponent(exponent, PhysicalMemoryBytes(memTest)); }

void* AllocateTableMemory(uint64_t bytes) {
  if (bytes == 0) return nullptr;
  const uint64_t length = MappedBytes(bytes);
  if (length < HugePageBytes) {
    void* memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
  }
  // Map one huge page more than needed and trim it to a 2 MiB aligned run.
  void* mapped = mmap(nullptr, length + HugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return mapped == MAP_FAILED ? nullptr : mapped;  // unaligned: small pages only
  }
  const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + HugePageBytes - 1) & ~(HugePageBytes - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  const uintptr_t end = start + length + HugePageBytes;
  if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // a refusal leaves small pages
#endif
  return reinterpret_cast<void*>(aligned);
}

void TouchTableMemory(void* memory, uint64_t bytes) {
  volatile unsigned char* bytesOf = static_cast<unsigned char*>(memory);
  // Each byte is written back as it was read: a table already in use loses nothing.
  for (uint64_t at = 0; at < bytes; at += 4096) bytesOf[at] = bytesOf[at];
}

void ReleaseTableMemory(void* memory, uint64_t bytes) {
  if (memory) munmap(memory, MappedBytes(bytes));
}
