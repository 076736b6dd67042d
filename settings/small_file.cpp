// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/small_file.h"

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

std::string ReadSmallRegularFile(const std::filesystem::path& path, int64_t maxBytes, std::string& bytes) {
  bytes.clear();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for good.
  const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return errno == ENOENT ? "" : SystemError("cannot be opened");
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) return SystemError("cannot be examined");
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  if (info.st_size > maxBytes)
    return std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " such a file may have";
  // The size is only a hint: a file that grows while it is read is read on, up to the limit.
  const size_t limit = static_cast<size_t>(maxBytes) + 1;
  bytes.resize(static_cast<size_t>(info.st_size) + 1);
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
