#include "engine/services/learned_positions.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/services/paths.h"
#include "engine/core/position.h"

namespace {

constexpr int RecordSize = 7;
constexpr int FirstStoredMoveCount = 12;
constexpr int DrawCount = 44;
constexpr uint64_t WinBit = 64;

// Record: bits 32..39 of N, bits 40..55 (little-endian), bits 0..31 (little-endian).
uint64_t RecordNumber(const unsigned char* r) {
  const uint64_t high = uint64_t(r[1]) | uint64_t(r[2]) << 8;
  const uint64_t low = uint64_t(r[3]) | uint64_t(r[4]) << 8 | uint64_t(r[5]) << 16 |
                       uint64_t(r[6]) << 24;
  return (high << 8 | r[0]) << 32 | low;
}

std::string ResultText(uint64_t v, BookResultForm form) {
  const bool bracket = form == BookResultForm::Bracket;
  const int count = static_cast<int>(v & 63);
  if (count == DrawCount) return bracket ? "[ = ]" : "< = >";
  const std::string sign = (v & WinBit) ? "+ " : "- ";
  return sign + (bracket ? "[" : "<") + std::to_string(count) + (bracket ? "]" : ">");
}

}  // namespace

std::string ReadBookResult(const std::string& prefix, BookResultForm form) {
  if (MoveCount < FirstStoredMoveCount) return "";
  const std::string path = (prefix.empty() ? UserBookPrefix() : prefix) + std::to_string(MoveCount);
  std::ifstream file(path, std::ios::binary);
  if (!file) return "";
  const uint64_t position = ComputePositionCode() >> 7;
  unsigned char record[RecordSize];
  while (file.read(reinterpret_cast<char*>(record), RecordSize)) {
    const uint64_t n = RecordNumber(record);
    const uint64_t code = n & ~uint64_t{0x7F};
    if (code >> 7 == position || MirrorPositionCode(code) >> 7 == position) {
      return ResultText(n & 0x7F, form);
    }
  }
  return "";
}

void WriteLearnRecord(const std::string& folder, const std::string& stem, uint64_t code,
                      int32_t count, bool win) {
  if (MoveCount < FirstStoredMoveCount || count < 10) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) return;
  std::ofstream file(JoinPath(folder, stem + std::to_string(MoveCount)),
                     std::ios::binary | std::ios::app);
  if (!file) return;
  const uint64_t n = (code & ~uint64_t{0x7F}) | (uint64_t(count % 64) + (win ? WinBit : 0));
  const unsigned char record[RecordSize] = {
      static_cast<unsigned char>(n >> 32),        static_cast<unsigned char>(n >> 40),
      static_cast<unsigned char>(n >> 48),        static_cast<unsigned char>(n),
      static_cast<unsigned char>(n >> 8),         static_cast<unsigned char>(n >> 16),
      static_cast<unsigned char>(n >> 24)};
  file.write(reinterpret_cast<const char*>(record), RecordSize);
}

void ClearLearnedFiles() {
  for (const std::string& folder : {UserBookFolder(), LearnedFolder()}) {
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
      if (item.is_regular_file(error)) std::filesystem::remove(item.path(), error);
    }
  }
}
