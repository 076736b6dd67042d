#include "database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine_flags.h"
#include "position.h"

namespace {

constexpr uint64_t DrawCount = 44;
constexpr uint64_t SideToMoveWins = 64;

// Records compare by their position code alone; the low 7 bits hold the result.
constexpr uint64_t CodeOf(uint64_t number) { return number >> 7; }

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

}  // namespace

std::string DatabaseFileName(int fileNumber) { return "books/book." + std::to_string(2 * fileNumber + 8); }

cDB::cDB(int fileNumber, const std::string& programFolder) {
  fd_ = ::open(JoinPath(programFolder, DatabaseFileName(fileNumber)).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return;
  // The file's own count of whole records, not the delivered count: a shorter file would
  // be read past its end, a longer one only partly searched, and a torn last record is
  // no record.
  recordCount_ = static_cast<uint64_t>(info.st_size) / RecordSize;
  if (recordCount_ == 0) return;

  const uint64_t step = recordCount_ / SampleCount;
  samples_.resize(SampleCount);
  for (int k = 0; k < SampleCount; ++k) {
    Sample& sample = samples_[k];
    sample.record = k < SampleCount - 1 ? k * step : recordCount_ - 1;
    if (!ReadRecord(sample.record, sample.number)) {
      samples_.clear();
      return;
    }
  }
  available_ = true;
}

cDB::~cDB() {
  if (fd_ >= 0) ::close(fd_);
}

// Record layout: byte 0 = bits 32-39, bytes 1-2 = bits 40-55, bytes 3-6 = bits 0-31,
// each little-endian.
bool cDB::ReadRecord(uint64_t record, uint64_t& number) const {
  unsigned char bytes[RecordSize];
  const off_t offset = static_cast<off_t>(record * RecordSize);
  if (record >= recordCount_ || ::pread(fd_, bytes, RecordSize, offset) != RecordSize) return false;
  const uint64_t high = uint64_t{bytes[0]} | uint64_t{bytes[1]} << 8 | uint64_t{bytes[2]} << 16;
  const uint64_t low = uint64_t{bytes[3]} | uint64_t{bytes[4]} << 8 | uint64_t{bytes[5]} << 16 |
                       uint64_t{bytes[6]} << 24;
  number = high << 32 | low;
  return true;
}

cDB::Search cDB::FileBisection(uint64_t a, uint64_t b, uint64_t key, uint64_t& number) const {
  while (b - a > 1) {
    const uint64_t m = (a + b) / 2;
    if (!ReadRecord(m, number)) return Search::ReadError;
    if (CodeOf(number) == key) return Search::Found;
    if (key > CodeOf(number))
      a = m;
    else
      b = m;
  }
  for (const uint64_t r : {a, b}) {
    if (!ReadRecord(r, number)) return Search::ReadError;
    if (CodeOf(number) == key) return Search::Found;
  }
  return Search::Missing;
}

cDB::Search cDB::IndexBisection(uint64_t key, uint64_t& number) const {
  int lo = 0;
  int hi = SampleCount - 1;
  while (hi - lo > 2) {
    const int m = (lo + hi) / 2;
    if (CodeOf(samples_[m].number) == key) {
      number = samples_[m].number;
      return Search::Found;
    }
    if (key > CodeOf(samples_[m].number))
      lo = m;
    else
      hi = m;
  }
  for (const int s : {lo, hi}) {
    if (CodeOf(samples_[s].number) == key) {
      number = samples_[s].number;
      return Search::Found;
    }
  }
  return FileBisection(samples_[lo].record, samples_[hi].record, key, number);
}

cDB::Search cDB::Find(uint64_t key, bool useIndex, uint64_t& number) const {
  return useIndex ? IndexBisection(key, number) : FileBisection(0, recordCount_ - 1, key, number);
}

int cDB::Probe(uint64_t code, uint64_t mirrorCode) const {
  if (!available_) return NoValue;
  // The index serves searches from the empty board or a one-disc position and the random
  // opening; every other probe reads the file.
  const bool useIndex = !compatibility_ && DatabaseCache &&
                        (MoveCount <= 1 || RandomOpeningRunning.load(std::memory_order_relaxed));
  uint64_t number = 0;
  Search found = Find(CodeOf(code), useIndex, number);
  if (found == Search::Missing) found = Find(CodeOf(mirrorCode), useIndex, number);
  if (found == Search::ReadError) return NoValue;
  if (found == Search::Missing) return BookValue;
  const uint64_t result = number & 0x7F;
  if ((result & 0x3F) == DrawCount) return 0;
  return (result & SideToMoveWins) ? BookValue : -BookValue;
}
