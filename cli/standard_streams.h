// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three standard streams of korbalt-cli as the process gets them.
#pragma once

#include <iosfwd>

// Puts /dev/null on each of the descriptors 0, 1 and 2 that was closed when the process
// started, before anything else opens a file: otherwise the first file the program opens
// (a position database) would become its input, or its answers would go into a data file.
// The stand-in is opened against the stream's direction (write-only for the input,
// read-only for the outputs), so that reading a closed input or writing to a closed output
// still fails as it would have, and is reported rather than lost quietly.
void OccupyClosedStandardStreams();

// True when everything written to `out` reached it. Otherwise one line on `err` says that
// the answers were lost.
bool AnswersWritten(std::ostream& out, std::ostream& err);
