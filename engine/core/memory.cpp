#include "memory.h"

#include <sys/sysinfo.h>

#include <fstream>
#include <string>

namespace {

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

int FitHashToMemory(int exponent, bool memTest) {
  return FitHashExponent(exponent, PhysicalMemoryBytes(memTest));
}
