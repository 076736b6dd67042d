// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_progress.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>

#include "cli/console_language.h"
#include "cli/console_reports.h"
#include "engine/services/engine_thread.h"
#include "engine/services/message_texts.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto QuietStart = std::chrono::seconds(1);  // a short command shows nothing
constexpr auto TerminalStep = std::chrono::milliseconds(250);
constexpr auto LineStep = std::chrono::seconds(1);        // lines: at most one a second for a new depth,
constexpr auto LineHeartbeat = std::chrono::seconds(10);  // and one every ten seconds regardless
// Also the grain of the time limit: RunEngineCommand looks at the clock only between these waits.
constexpr int PollMs = 50;

// Depth 12 after 3.5 seconds of `solve` gives "korbalt-cli solve: depth 12, 3.5 s". The comma for
// German is put into the seconds alone, so a dot in the name stays.
std::string ProgressText(const std::string& name, int depth, int attempts, Clock::duration elapsed) {
  std::string text = "korbalt-cli " + name + ":";
  if (attempts > 0) text += " " + Say("attempt") + " " + std::to_string(attempts) + ",";
  text += " " + Say("depth") + " " + (depth > 0 ? std::to_string(depth) : std::string("?")) + ",";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, " %.1f s", std::chrono::duration<double>(elapsed).count());
  std::string shown = seconds;
  if (ConsoleIsGerman()) std::replace(shown.begin(), shown.end(), '.', ',');
  return text + shown;
}

}  // namespace

// Searches for the depth word of the message texts now loaded. An empty word would be found at the
// start of any text, so it counts as not found.
int DepthInReport(const std::string& text) {
  const std::string word = MessageText("_depthx");
  const size_t at = word.empty() ? std::string::npos : text.find(word);
  if (at == std::string::npos) return 0;
  size_t digit = at + word.size();
  while (digit < text.size() && (text[digit] == ':' || text[digit] == ' ')) ++digit;
  int depth = 0;
  // Stops at the first character that is not a digit, and once the number has reached 1000, so a
  // long run of digits cannot overflow: "12345" gives 1234.
  for (; digit < text.size() && text[digit] >= '0' && text[digit] <= '9' && depth < 1000; ++digit)
    depth = depth * 10 + (text[digit] - '0');
  return depth;
}

// Away from a terminal, after a line for depth 9 at 4 s, depth 10 reached at 4.5 s is shown from 5
// s on; with no new depth the next line comes at 14 s.
void ProgressDisplay::Show(int depth, int attempts, Clock::duration elapsed) {
  if (!context_.options.progress || elapsed < QuietStart) return;
  const bool due = context_.errIsTerminal ? elapsed - lastShown_ >= TerminalStep
                                          : (depth != shownDepth_ && elapsed - lastShown_ >= LineStep) ||
                                                elapsed - lastShown_ >= LineHeartbeat;
  if (!due) return;
  if (context_.errIsTerminal) {
    // The erase sequence after the text removes what a longer text before it would leave behind.
    context_.err << '\r' << ProgressText(name_, depth, attempts, elapsed) << "\x1b[K" << std::flush;
    lineOpen_ = true;
  } else {
    context_.err << ProgressText(name_, depth, attempts, elapsed) << '\n' << std::flush;
  }
  lastShown_ = elapsed;
  shownDepth_ = depth;
}

void ProgressDisplay::End() {
  if (lineOpen_) context_.err << "\r\x1b[K" << std::flush;
  lineOpen_ = false;
  // `lastShown_` is measured from the start of the work, so it must go back to zero for the next
  // one. No real depth equals -1.
  lastShown_ = {};
  shownDepth_ = -1;
}

bool RunEngineCommand(CliContext& context, cKorbalt& engine, ConsoleReports& reports, EngineCommandCode code,
                      const std::string& name, double seconds) {
  // Cleared before the start, or the display could show the figures of the command before.
  reports.depth = 0;
  reports.attempts = 0;
  const Clock::time_point start = Clock::now();
  engine.StartEngine(code);

  ProgressDisplay display(context, name);
  bool finished = true;
  while (!engine.WaitUntilIdle(PollMs)) {
    const Clock::time_point now = Clock::now();
    // A negative limit means none; 0 stops the command at the first wait it outlasts.
    if (seconds >= 0 && now - start >= std::chrono::duration<double>(seconds)) {
      engine.StopAndWaitEngine();
      engine.WaitUntilIdle(-1);
      finished = false;
      break;
    }
    display.Show(reports.depth.load(std::memory_order_relaxed), reports.attempts.load(std::memory_order_relaxed),
                 now - start);
  }
  display.End();
  return finished;
}
