// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor however the read ends.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

std::string SystemError(const char* what) { return std::string(what) + " (" + std::strerror(errno) + ")"; }

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags, int64_t maxBytes, std::string& why, int64_t* size) {
  why.clear();
  // O_NONBLOCK: opening a FIFO would otherwise wait for the other side for good. A FIFO that
  // is opened for writing without a reader fails at once (ENXIO) instead.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ENXIO)
      why = "not a regular file";
    else if (errno != ENOENT || (flags & O_CREAT))
      why = SystemError("cannot be opened");
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    why = SystemError("cannot be examined");
  } else if (!S_ISREG(info.st_mode)) {
    why = "not a regular file";
  } else if (info.st_size > maxBytes) {
    why = std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " such a file may have";
  } else {
    // A regular file never blocks; reads and writes go on as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size) *size = static_cast<int64_t>(info.st_size);
    return fd;
  }
  ::close(fd);
  return -1;
}

std::string ReadSmallRegularFile(const std::filesystem::path& path, int64_t maxBytes, std::string& bytes) {
  bytes.clear();
  std::string why;
  int64_t size = 0;
  const OpenFile file{OpenRegularFile(path, O_RDONLY, maxBytes, why, &size)};
  if (file.fd < 0) return why;
  // The size is only a hint: a file that grows while it is read is read on, up to the limit.
  const size_t limit = static_cast<size_t>(maxBytes) + 1;
  bytes.resize(static_cast<size_t>(size) + 1);
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (bytes.size() == limit) break;
      bytes.resize(std::min(limit, 2 * bytes.size()));
    }
    const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      bytes.clear();
      return SystemError("cannot be read");
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  if (done > static_cast<size_t>(maxBytes)) {
    bytes.clear();
    return "grew beyond " + std::to_string(maxBytes) + " bytes while it was read";
  }
  bytes.resize(done);
  return "";
}

std::string CheckRegularFile(const std::filesystem::path& path, int64_t maxBytes) {
  std::string why;
  const OpenFile file{OpenRegularFile(path, O_RDONLY, maxBytes, why)};
  if (file.fd < 0 && why.empty()) return "missing";
  return why;
}
