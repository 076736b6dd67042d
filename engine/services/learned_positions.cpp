// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/learned_positions.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "engine/services/regular_file.h"

namespace {

// Stores results in files of 7-byte records, one file per MainEngine.MoveCount, and finds the one
// for the current position again. Writing packs position code and value into one number, opens the
// file, locks it, cuts a torn tail and appends. Reading scans from the start and turns the first
// match, direct or mirrored, into text. Failed writes go to one shared listener, once per run of
// failures.
constexpr int RecordSize = 7;
constexpr int FirstStoredMoveCount = 12;
constexpr int DrawCount = 44;
constexpr uint64_t WinBit = 64;

// Record: bits 32..39 of N, bits 40..55 (little-endian), bits 0..31 (little-endian).
uint64_t RecordNumber(const unsigned char* r) {
  const uint64_t high = uint64_t(r[1]) | uint64_t(r[2]) << 8;
  // The casts come before the shifts: r[6] << 24 as an int could set the sign bit and spill ones
  // into the upper half.
  const uint64_t low = uint64_t(r[3]) | uint64_t(r[4]) << 8 | uint64_t(r[5]) << 16 | uint64_t(r[6]) << 24;
  return (high << 8 | r[0]) << 32 | low;
}

// v = 76 is 64 + 12 and gives "+ [12]". The draw count is tested first, so a draw reads the same
// with or without the win bit.
std::string ResultText(uint64_t v, BookResultForm form) {
  const bool bracket = form == BookResultForm::Bracket;
  const int count = static_cast<int>(v & 63);
  if (count == DrawCount) return bracket ? "[ = ]" : "< = >";
  const std::string sign = (v & WinBit) ? "+ " : "- ";
  return sign + (bracket ? "[" : "<") + std::to_string(count) + (bracket ? "]" : ">");
}

std::mutex ListenerLock;
LearnedFileProblemListener Listener;
// Whether the last write failed: a failure is told only after a success (or at the first).
std::atomic<bool> Failing{false};

void Tell(const std::string& path, const std::string& why) {
  if (Failing.exchange(true)) return;
  LearnedFileProblemListener listener;
  {
    std::lock_guard lock(ListenerLock);
    // Copied so that the call runs outside the lock; a listener that sets a new listener would
    // otherwise deadlock.
    listener = Listener;
  }
  if (listener) listener(path + ": the learned result could not be stored (" + why + ")");
}

bool WriteAll(int fd, const unsigned char* bytes, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t written = ::write(fd, bytes + done, size - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns 0 sets no errno, and the caller builds its reason from errno.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Appends the record at the last whole-record boundary. The lock keeps two programs that
// learn into the same folder from cutting each other's records.
bool AppendWholeRecord(int fd, const unsigned char* record, std::string& why) {
  ::flock(fd, LOCK_EX);
  struct stat info {};
  // The size is read only under the lock, since another program may have appended while this one
  // waited.
  if (::fstat(fd, &info) != 0) {
    why = std::strerror(errno);
    return false;
  }
  // A size of 17 gives 14: two records stay and 3 torn bytes go.
  const off_t whole = info.st_size - info.st_size % RecordSize;
  if (whole != info.st_size && ::ftruncate(fd, whole) != 0) {
    why = std::string("its torn last record cannot be cut: ") + std::strerror(errno);
    return false;
  }
  if (WriteAll(fd, record, RecordSize)) return true;
  // Taken before ftruncate, which may overwrite errno.
  why = std::strerror(errno);
  // What the disk took of the record goes again, so the next record lands on its boundary.
  if (::ftruncate(fd, whole) != 0) why += std::string("; its torn record stays: ") + std::strerror(errno);
  return false;
}

}  // namespace

void SetLearnedFileProblemListener(LearnedFileProblemListener listener) {
  std::lock_guard lock(ListenerLock);
  Listener = std::move(listener);
  // A new listener hears the next failure even if the old one was already told.
  Failing = false;
}

std::string ReadBookResult(const std::string& prefix, BookResultForm form) {
  if (MainEngine.MoveCount < FirstStoredMoveCount) return "";
  const std::string path = (prefix.empty() ? UserBookPrefix() : prefix) + std::to_string(MainEngine.MoveCount);
  std::string why;
  const int fd = OpenRegularFile(path, O_RDONLY, LargestFile::LearnedFile, why);
  if (fd < 0) return "";
  // In a record the low seven bits hold the value, so positions are compared without them.
  const uint64_t position = MainEngine.ComputePositionCode() >> 7;
  std::string result;
  unsigned char chunk[RecordSize * 512];
  size_t held = 0;  // bytes of chunk not yet taken as records
  for (bool found = false; !found;) {
    const ssize_t got = ::read(fd, chunk + held, sizeof chunk - held);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // what is left in chunk is a torn tail, no record
    held += static_cast<size_t>(got);
    size_t at = 0;
    for (; !found && held - at >= RecordSize; at += RecordSize) {
      const uint64_t n = RecordNumber(chunk + at);
      const uint64_t code = n & ~uint64_t{0x7F};
      // The mirror image counts as the same position; the first match in the file wins over later
      // ones.
      if (code >> 7 == position || MirrorPositionCode(code) >> 7 == position) {
        result = ResultText(n & 0x7F, form);
        found = true;
      }
    }
    // A read may end inside a record: of 20 bytes two records are taken and 6 move to the front
    // for the next read.
    std::memmove(chunk, chunk + at, held - at);
    held -= at;
  }
  ::close(fd);
  return result;
}

bool WriteLearnRecord(const std::string& folder, const std::string& stem, uint64_t code, int32_t count, bool win) {
  // Having nothing to store is no failure, so the answer is true.
  if (MainEngine.MoveCount < FirstStoredMoveCount || count < 10) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) return false;
  const std::string path = JoinPath(folder, stem + std::to_string(MainEngine.MoveCount));
  // A win with count 12 puts 12 + 64 = 76 into the low seven bits, in place of whatever code held
  // there.
  const uint64_t n = (code & ~uint64_t{0x7F}) | (uint64_t(count % 64) + (win ? WinBit : 0));
  const unsigned char record[RecordSize] = {static_cast<unsigned char>(n >> 32), static_cast<unsigned char>(n >> 40),
                                            static_cast<unsigned char>(n >> 48), static_cast<unsigned char>(n),
                                            static_cast<unsigned char>(n >> 8),  static_cast<unsigned char>(n >> 16),
                                            static_cast<unsigned char>(n >> 24)};
  std::string why;
  const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_APPEND, LargestFile::LearnedFile, why);
  if (fd < 0) {
    Tell(path, why);
    return false;
  }
  const bool written = AppendWholeRecord(fd, record, why);
  // Closing also releases the lock. A late write error can show up here; after a failed write the
  // earlier reason is kept.
  if (::close(fd) != 0 && written) {
    Tell(path, std::strerror(errno));
    return false;
  }
  if (!written) {
    Tell(path, why);
    return false;
  }
  Failing = false;
  return true;
}

void ClearLearnedFiles() {
  // A missing folder gives an empty loop, a file that cannot be removed is passed over silently,
  // and subfolders stay.
  for (const std::string& folder : {UserBookFolder(), LearnedFolder()}) {
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
      if (item.is_regular_file(error)) std::filesystem::remove(item.path(), error);
    }
  }
}
