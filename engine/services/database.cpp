// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/database.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/position.h"
#include "engine/services/data_file_check.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "engine/services/regular_file.h"

namespace {

constexpr uint64_t DrawCount = 44;
constexpr uint64_t SideToMoveWins = 64;
constexpr int CodeFieldBits = 7;

// Records compare by their position code alone; the low 7 bits hold the result.
constexpr uint64_t CodeOf(uint64_t number) { return number >> 7; }

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

// The discs of each colour in the column of each column code.
struct ColumnDiscs {
  int8_t yellow[ColumnCodeCount];
  int8_t red[ColumnCodeCount];
  ColumnDiscs() {
    for (int code = 0; code < ColumnCodeCount; ++code) {
      const std::string& text = ColumnCodeText(code);
      yellow[code] = static_cast<int8_t>(std::count(text.begin(), text.end(), '1'));
      red[code] = static_cast<int8_t>(std::count(text.begin(), text.end(), '2'));
    }
  }
};

// Whether a record could stand in a database of positions with `discs` discs: each of the
// seven column fields names a column content, the columns hold `discs` discs, as many of
// each colour (yellow, who began, has moved as often as red), and the count is a draw or a
// number of plies the board still has room for. A record of another depth's file fails this.
bool RecordCanBeHeld(uint64_t number, int discs) {
  static const ColumnDiscs columns;
  int yellow = 0, red = 0;
  for (int column = 0; column < 7; ++column) {
    const uint64_t field = (number >> (CodeFieldBits * (column + 1))) & 0x7F;
    if (field >= ColumnCodeCount) return false;
    yellow += columns.yellow[field];
    red += columns.red[field];
  }
  if (yellow != red || yellow + red != discs) return false;
  const uint64_t count = number & 0x3F;
  return count == DrawCount || count <= static_cast<uint64_t>(MaxMoves - discs);
}

std::mutex ListenerLock;
DatabaseProblemListener Listener;

}  // namespace

const cDB* PositionDatabase[3] = {nullptr, nullptr, nullptr};

int ProbePositionDatabase(int index, uint64_t code, uint64_t mirrorCode) {
  const cDB* database = PositionDatabase[index];
  return database ? database->Probe(code, mirrorCode) : NoValue;
}

void SetDatabaseProblemListener(DatabaseProblemListener listener) {
  std::lock_guard lock(ListenerLock);
  Listener = std::move(listener);
}

std::string DatabaseFileName(int fileNumber) {
  if (fileNumber == ExactScoreFileNumber) return "books/exact.8";
  return "books/book." + std::to_string(2 * fileNumber + 8);
}

void TellDatabaseProblem(int fileNumber, const std::string& line) {
  DatabaseProblemListener listener;
  {
    std::lock_guard lock(ListenerLock);
    listener = Listener;
  }
  if (listener) listener(fileNumber, line);
}

namespace {

// The check of a file number the program ships no file for: no file can pass it.
DataFileCheck ShippedCheckOf(int fileNumber) {
  const std::string name = DatabaseFileName(fileNumber);
  const DataFileCheck* check = ShippedDataFile(name);
  return check ? *check : DataFileCheck{"", cDB::RecordSize, 0, 0};
}

}  // namespace

cDB::cDB(int fileNumber, const std::string& programFolder)
    : cDB(fileNumber, programFolder, ShippedCheckOf(fileNumber)) {}

cDB::cDB(int fileNumber, const std::string& programFolder, const DataFileCheck& expected)
    : fileNumber_(fileNumber),
      name_(JoinPath(programFolder, DatabaseFileName(fileNumber))),
      discs_(2 * fileNumber + 8),
      expected_(expected) {
  // A FIFO in the file's place would hang an ordinary open until a writer came.
  std::string refused;
  int64_t size = 0;
  const int fd = OpenRegularFile(name_, O_RDONLY, LargestFile::Database, refused, &size);
  if (fd < 0) {
    if (!refused.empty()) Refuse(refused);
    return;
  }
  if (size == 0) {
    Refuse("the file is empty");
  } else if (const std::string why = DataFileSizeMismatch(expected_, static_cast<uint64_t>(size)); !why.empty()) {
    // A file cut (even to whole records), grown or of another depth: its records cannot be
    // the ones that were proven, and the size tells so before a byte is read.
    Refuse(why);
  } else {
    recordCount_ = static_cast<uint64_t>(size) / RecordSize;
    fd_ = fd;  // read at the first use
    return;
  }
  ::close(fd);
}

cDB::~cDB() {
  if (fd_ >= 0) ::close(fd_);
}

void cDB::Refuse(const std::string& why) const {
  problem_ = name_ + " is not used: " + why;
  available_ = false;
  records_.reset();
  samples_.clear();
  TellDatabaseProblem(fileNumber_, problem_);
}

// Reads the whole file as it was measured at opening. A file cut in the meantime ends early
// and is refused; one that grew is read up to the measured size (its records then are
// checked like any others).
void cDB::FreeRecords::operator()(unsigned char* bytes) const { std::free(bytes); }

bool cDB::ReadRecords() const {
  const size_t bytes = static_cast<size_t>(recordCount_) * RecordSize;
  // In pages of 2 MiB where the system allows it: the read fills megabytes of fresh memory,
  // and faulting them in 4 KiB at a time cost as much as the copy.
  constexpr size_t HugePage = size_t{2} << 20;
  const size_t reserved = std::max<size_t>(1, (bytes + HugePage - 1) / HugePage) * HugePage;
  records_.reset(static_cast<unsigned char*>(std::aligned_alloc(HugePage, reserved)));
  if (!records_) {
    Refuse("does not fit into memory");
    return false;
  }
  ::madvise(records_.get(), reserved, MADV_HUGEPAGE);
  size_t done = 0;
  while (done < bytes) {
    const ssize_t got = ::pread(fd_, records_.get() + done, bytes - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Refuse(std::string("cannot be read (") + std::strerror(errno) + ")");
      return false;
    }
    if (got == 0) {
      Refuse("the file was cut from " + std::to_string(bytes) + " to " + std::to_string(done) +
             " bytes before it was read");
      return false;
    }
    done += static_cast<size_t>(got);
  }
  return true;
}

// The bisection is only right on a file whose codes rise strictly from record to record;
// a file of another layout, or one that was damaged, fails this in most records.
bool cDB::CheckRecords() const {
  uint64_t previous = 0;
  for (uint64_t record = 0; record < recordCount_; ++record) {
    const uint64_t number = Number(record);
    if (!RecordCanBeHeld(number, discs_)) {
      Refuse("record " + std::to_string(record) + " cannot be a position with " + std::to_string(discs_) + " discs");
      return false;
    }
    if (record > 0 && CodeOf(number) <= previous) {
      Refuse("the records are not in ascending order (record " + std::to_string(record) + ")");
      return false;
    }
    previous = CodeOf(number);
  }
  return true;
}

// The checksum is taken of the bytes in memory, which are what the probes will read: a file
// rewritten while it was read cannot pass with bytes that were never checked.
bool cDB::IsTheExpectedFile() const {
  const std::string why = DataFileMismatch(
      expected_, std::span<const unsigned char>(records_.get(), static_cast<size_t>(recordCount_) * RecordSize));
  if (!why.empty()) Refuse(why);
  return why.empty();
}

void cDB::ReadAndCheck() const {
  if (fd_ < 0) return;
  const bool read = ReadRecords();
  ::close(fd_);
  fd_ = -1;
  if (!read || !IsTheExpectedFile() || !CheckRecords()) return;
  TakeSamples();
  available_ = true;
}

// Record layout: byte 0 = bits 32-39, bytes 1-2 = bits 40-55, bytes 3-6 = bits 0-31,
// each little-endian.
uint64_t cDB::Number(uint64_t record) const {
  const unsigned char* bytes = records_.get() + record * RecordSize;
  const uint64_t high = uint64_t{bytes[0]} | uint64_t{bytes[1]} << 8 | uint64_t{bytes[2]} << 16;
  const uint64_t low =
      uint64_t{bytes[3]} | uint64_t{bytes[4]} << 8 | uint64_t{bytes[5]} << 16 | uint64_t{bytes[6]} << 24;
  return high << 32 | low;
}

void cDB::TakeSamples() const {
  const uint64_t step = recordCount_ / SampleCount;
  samples_.resize(SampleCount);
  for (int k = 0; k < SampleCount; ++k) {
    Sample& sample = samples_[k];
    sample.record = k < SampleCount - 1 ? k * step : recordCount_ - 1;
    sample.number = Number(sample.record);
  }
}

bool cDB::IsAvailable() const {
  std::call_once(sampled_, [this] { ReadAndCheck(); });
  return available_;
}

const std::string& cDB::Problem() const {
  std::call_once(sampled_, [this] { ReadAndCheck(); });
  return problem_;
}

cDB::Search cDB::FileBisection(uint64_t a, uint64_t b, uint64_t key, uint64_t& number) const {
  while (b - a > 1) {
    const uint64_t m = (a + b) / 2;
    number = Number(m);
    if (CodeOf(number) == key) return Search::Found;
    if (key > CodeOf(number))
      a = m;
    else
      b = m;
  }
  for (const uint64_t r : {a, b}) {
    number = Number(r);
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
  // The index serves searches from the empty board or a one-disc position and the random
  // opening; every other probe bisects the whole file.
  return ProbeBy(code, mirrorCode,
                 MainEngine.MoveCount <= 1 || Flags.RandomOpeningRunning.load(std::memory_order_relaxed));
}

// The solver's threads do not read the shared position, which the search changes under them:
// the index (the same answers, found another way) serves them whenever it may.
int cDB::ProbeFromSolver(uint64_t code, uint64_t mirrorCode) const { return ProbeBy(code, mirrorCode, true); }

int cDB::ProbeBy(uint64_t code, uint64_t mirrorCode, bool indexWanted) const {
  if (!IsAvailable()) return NoValue;
  const bool useIndex = !compatibility_ && Options.DatabaseCache && indexWanted;
  uint64_t number = 0;
  Search found = Find(CodeOf(code), useIndex, number);
  if (found == Search::Missing) found = Find(CodeOf(mirrorCode), useIndex, number);
  if (found == Search::Missing) return BookValue;
  const uint64_t result = number & 0x7F;
  if ((result & 0x3F) == DrawCount) return 0;
  return (result & SideToMoveWins) ? BookValue : -BookValue;
}
