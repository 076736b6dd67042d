// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running a long engine command from the console: an optional time limit, and while it runs
// its depth and elapsed time on standard error.
#pragma once

#include <cstdint>
#include <string>

#include "cli/dispatch.h"

class cKorbalt;
class ConsoleReports;

// Starts `code` on the engine and waits until it is idle again. With `seconds` >= 0 the
// command is stopped when that time is up; answers whether it ended by itself. When progress
// is wanted (--progress, or standard error is a terminal) and the command runs for more than
// a second, context.err shows `name`, the depth the engine reported last and the elapsed
// time: on a terminal as one line rewritten in place and erased at the end, otherwise as a
// line at each new depth (at most one a second) and at least every ten seconds.
bool RunEngineCommand(CliContext& context, cKorbalt& engine, ConsoleReports& reports, int32_t code,
                      const std::string& name, double seconds = -1);

// The depth an engine report text names ("Tiefe:12.3/20", "Tiefe 9"), or 0.
int DepthInReport(const std::string& text);
