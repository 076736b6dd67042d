// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/exact_scores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/services/data_file_check.h"
#include "engine/services/database.h"
#include "engine/solver/position_code.h"

namespace {

constexpr int RecordSize = 7;
// Keeps negative scores out of the sign: -17 is stored as 47 and 17 as 81, so any score fits the
// low 7 bits beside the code.
constexpr int ScoreBias = 64;
constexpr uint64_t ColumnContentCount = 103;

// Byte 0 holds bits 32-39 of the number, bytes 1-2 bits 40-55, bytes 3-6 bits 0-31.
uint64_t RecordNumber(const unsigned char* bytes) {
  const uint64_t high = bytes[0] | (uint64_t{bytes[1]} << 8) | (uint64_t{bytes[2]} << 16);
  // Each byte is widened before its shift; as an int, a bytes[6] of 0x80 or more would reach the
  // sign bit and spill ones over the high half.
  const uint64_t low = bytes[3] | (uint64_t{bytes[4]} << 8) | (uint64_t{bytes[5]} << 16) | (uint64_t{bytes[6]} << 24);
  return (high << 32) | low;
}

// Above the 7 score bits lie seven 7-bit column fields, bits 7 to 55. A field could count to 127,
// so 103 to 127 mark a damaged record.
bool CodeCanBeHeld(uint64_t number) {
  if ((number >> 56) != 0) return false;
  for (int column = 0; column < 7; ++column)
    if (((number >> (7 * (column + 1))) & 0x7F) >= ColumnContentCount) return false;
  return true;
}

}  // namespace

const ExactScoreDatabase* OpeningExactScores = nullptr;

std::string ExactScoreFileName() { return DatabaseFileName(ExactScoreFileNumber); }

ExactScoreDatabase::ExactScoreDatabase(const std::string& programFolder) {
  name_ = programFolder;
  if (!name_.empty() && name_.back() != '/') name_ += '/';
  name_ += ExactScoreFileName();
  // With no shipped entry expected_ stays empty, and Load() then skips the comparison with it but
  // still checks size, order and every record.
  if (const DataFileCheck* shipped = ShippedDataFile(ExactScoreFileName())) expected_ = *shipped;
}

ExactScoreDatabase::ExactScoreDatabase(const std::string& programFolder, const DataFileCheck& expected)
    : ExactScoreDatabase(programFolder) {
  expected_ = expected;
}

// Empty records_ is what Score() and IsAvailable() take as "no file", so a refusal halfway through
// the records must drop those already stored.
bool ExactScoreDatabase::Refuse(const std::string& why) const {
  problem_ = name_ + " is not used: " + why;
  records_.clear();
  records_.shrink_to_fit();
  TellDatabaseProblem(ExactScoreFileNumber, problem_);
  return false;
}

void ExactScoreDatabase::Load() const {
  // Without O_NONBLOCK a FIFO in the file's place would hang the open until a writer came.
  const int fd = ::open(name_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A file that does not exist is no problem to report: problem_ stays empty and the records
    // too.
    if (errno != ENOENT) Refuse(std::string("cannot be opened (") + std::strerror(errno) + ")");
    return;
  }
  struct stat info {};
  const uint64_t expected = PositionCount * RecordSize;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Refuse("not a regular file");
    return;
  }
  // 91295 records of 7 bytes make 639065 bytes.
  if (static_cast<uint64_t>(info.st_size) != expected) {
    ::close(fd);
    Refuse(std::to_string(info.st_size) + " bytes, not the " + std::to_string(expected) + " of " +
           std::to_string(PositionCount) + " records");
    return;
  }
  std::vector<unsigned char> bytes(expected);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    // Zero here means the file shrank after fstat; the short count is refused below.
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  ::close(fd);
  if (done != bytes.size()) {
    Refuse("cut before it was read");
    return;
  }
  // The check runs on the copy in memory: what passes is what answers. Only the shipped file
  // is trusted: one of the right size and form with other scores would give wrong answers.
  if (expected_) {
    const std::string why = DataFileMismatch(*expected_, bytes);
    if (!why.empty()) {
      Refuse(why);
      return;
    }
  }
  // With 8 of 42 discs played the range is -17 to 17, which also keeps NoScore (100) from ever
  // being a stored score.
  const int lowest = -(solver::Cells - Discs) / 2;
  const int highest = (solver::Cells + 1 - Discs) / 2;
  records_.resize(PositionCount);
  for (uint64_t i = 0; i < PositionCount; ++i) {
    const uint64_t number = RecordNumber(bytes.data() + i * RecordSize);
    const int score = static_cast<int>(number & 0x7F) - ScoreBias;
    if (!CodeCanBeHeld(number) || score < lowest || score > highest) {
      Refuse("record " + std::to_string(i) + " cannot be a position with " + std::to_string(Discs) + " discs");
      return;
    }
    // Compared without the score bits and strictly ascending: the binary search in Score() needs
    // the order, and one code cannot appear twice with two scores.
    if (i > 0 && (number >> 7) <= (records_[i - 1] >> 7)) {
      Refuse("record " + std::to_string(i) + " is out of order");
      return;
    }
    records_[i] = number;
  }
}

int ExactScoreDatabase::Score(const solver::Bitboard& board) const {
  // Tested before the load, so questions about other depths never read the file.
  if (board.plies != Discs) return NoScore;
  // The first caller loads while others wait; afterwards records_ no longer changes, so the search
  // needs no lock.
  std::call_once(loaded_, [this] { Load(); });
  if (records_.empty()) return NoScore;
  const uint64_t code = solver::PositionCodeOf(board);
  // Only one position of a mirror pair is stored, so both codes are tried; mirroring leaves the
  // score unchanged.
  for (const uint64_t key : {code >> 7, solver::MirrorCode(code) >> 7}) {
    const auto at = std::lower_bound(records_.begin(), records_.end(), key,
                                     [](uint64_t record, uint64_t k) { return (record >> 7) < k; });
    if (at != records_.end() && (*at >> 7) == key) return static_cast<int>(*at & 0x7F) - ScoreBias;
  }
  return NoScore;
}

bool ExactScoreDatabase::IsAvailable() const {
  std::call_once(loaded_, [this] { Load(); });
  return !records_.empty();
}

const std::string& ExactScoreDatabase::Problem() const {
  // Without this load, an unread file would look like one without a problem.
  std::call_once(loaded_, [this] { Load(); });
  return problem_;
}
