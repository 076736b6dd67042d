// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running a long engine command from the console: an optional time limit, and while it runs
// its depth and elapsed time on standard error.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>

#include "cli/dispatch.h"

class cKorbalt;
enum class EngineCommandCode : int32_t;
class ConsoleReports;

// Starts `code` on the engine and waits until it is idle again. With `seconds` >= 0 the
// command is stopped when that time is up; answers whether it ended by itself. When progress
// is wanted (--progress, or standard error is a terminal) and the command runs for more than
// a second, context.err shows `name`, the depth the engine reported last and the elapsed
// time: on a terminal as one line rewritten in place and erased at the end, otherwise as a
// line at each new depth (at most one a second) and at least every ten seconds.
bool RunEngineCommand(CliContext& context, cKorbalt& engine, ConsoleReports& reports, EngineCommandCode code,
                      const std::string& name, double seconds = -1);

// The display RunEngineCommand keeps, for a caller that waits in its own way (the analysis of
// several lines at once): Show() at each wake-up with the figures of the work waited for, End()
// when that work is done. Shows nothing unless progress is wanted and the work has run for more
// than a second.
class ProgressDisplay {
 public:
  ProgressDisplay(CliContext& context, std::string name) : context_(context), name_(std::move(name)) {}
  ~ProgressDisplay() { End(); }
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void Show(int depth, int attempts, std::chrono::steady_clock::duration elapsed);
  void End();

 private:
  CliContext& context_;
  std::string name_;
  std::chrono::steady_clock::duration lastShown_{};
  int shownDepth_ = -1;
  bool lineOpen_ = false;
};

// The depth an engine report text names ("Tiefe:12.3/20", "Tiefe 9"), or 0.
int DepthInReport(const std::string& text);
