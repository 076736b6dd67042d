// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>

void OccupyClosedStandardStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free descriptor, which is this one.
    const int stand_in = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (stand_in != fd && stand_in >= 0) close(stand_in);  // /dev/null missing would leave it closed
  }
}

bool AnswersWritten(std::ostream& out, std::ostream& err) {
  if (out.good()) out.flush();
  if (out.good()) return true;
  err << "korbalt-cli: the answers could not be written to standard output\n" << std::flush;
  return false;
}
