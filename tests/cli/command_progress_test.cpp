// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sstream>

#include "tests/support/run_cli.h"

namespace {

TEST(CommandProgress, DepthComesFromTheEngineTexts) {
  const struct {
    std::string text;
    int depth;
  } cases[] = {
      {"Tiefe:12.3/20", 12},  // the move computation's information line
      {"Tiefe:27", 27},       // the win and loss search
      {"Tiefe 9", 9},         // the evaluation's status
      {"Zug:4", 0},          {"Tiefe:", 0}, {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DepthInReport(c.text), c.depth) << c.text;
}

// The lines on standard error that are progress, not the warning about the empty folder.
std::vector<std::string> ProgressLines(const std::string& err) {
  std::vector<std::string> lines;
  for (const std::string& line : Lines(err))
    if (line.find("warning:") == std::string::npos) lines.push_back(line);
  return lines;
}

// Without databases none of these ends before its limit (two discs in: the empty board and
// its first ply are stored answers), so each runs long enough to show
// its progress; the answer itself stays on standard output.
TEST(CommandProgress, LongCommandsShowDepthAndTimeOnStandardError) {
  const std::regex solveLine(R"re(korbalt-cli solve: depth \d+, \d+\.\d s)re");
  const std::vector<std::string> solve = {"--json", "solve", "--win", "--time", "2", "44"};
  std::vector<std::string> withOption = {"--progress"};
  withOption.insert(withOption.end(), solve.begin(), solve.end());

  TempFolder folder;
  const CliRun logged = RunEngineCliIn(folder, withOption);
  EXPECT_EQ(Lines(logged.out).size(), 1u) << logged.out;
  const auto lines = ProgressLines(logged.err);
  ASSERT_FALSE(lines.empty()) << logged.err;
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, solveLine)) << line;

  // On a terminal one line is rewritten in place and erased at the end.
  const CliRun terminal = RunEngineCliIn(folder, solve, "", true);
  EXPECT_EQ(Lines(terminal.out).size(), 1u) << terminal.out;
  EXPECT_NE(terminal.err.find("\rkorbalt-cli solve: depth "), std::string::npos) << terminal.err;
  EXPECT_EQ(terminal.err.find('\n', terminal.err.find('\r')), std::string::npos) << "no line ends in the display";
  EXPECT_TRUE(terminal.err.ends_with("\r\x1b[K")) << terminal.err;

  const CliRun quiet = RunEngineCliIn(folder, solve);
  EXPECT_TRUE(ProgressLines(quiet.err).empty()) << quiet.err;

  // A random opening counts its attempts.
  const CliRun random = RunEngineCliIn(folder, {"--progress", "random", "--plies", "3", "--want", "+", "--time", "2"});
  ASSERT_FALSE(ProgressLines(random.err).empty()) << random.err;
  EXPECT_TRUE(std::regex_match(ProgressLines(random.err)[0],
                               std::regex(R"re(korbalt-cli random: attempt \d+, depth (\d+|\?), \d+\.\d s)re")))
      << random.err;
}

TEST(CommandProgress, ShortCommandsShowNothing) {
  TempFolder folder;
  const CliRun run = RunEngineCliIn(folder, {"--progress", "solve", "--win", "324151"}, "", true);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(ProgressLines(run.err).empty()) << run.err;
  EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
}

// The display as the analysis of several lines drives it, with the elapsed time given: nothing
// in the first second, then lines (a new depth at most once a second, else every ten
// seconds), or on a terminal one line rewritten and erased when the answer comes.
TEST(CommandProgress, DisplayShowsTheAwaitedWorkAfterASecond) {
  using std::chrono::milliseconds;
  std::istringstream in;
  std::ostringstream out, lines, terminal;
  CliContext logged{{}, in, out, lines};
  logged.options.progress = true;
  {
    ProgressDisplay display(logged, "evaluate");
    display.Show(7, 0, milliseconds(900));
    display.Show(7, 0, milliseconds(1200));
    display.Show(7, 0, milliseconds(1500));  // same depth, before the heartbeat
    display.Show(5, 0, milliseconds(1700));  // a new depth, within the second
    display.Show(5, 0, milliseconds(2300));
    display.End();
    display.Show(0, 0, milliseconds(1100));  // the next answer awaited
  }
  EXPECT_EQ(lines.str(),
            "korbalt-cli evaluate: depth 7, 1.2 s\nkorbalt-cli evaluate: depth 5, 2.3 s\n"
            "korbalt-cli evaluate: depth ?, 1.1 s\n");

  CliContext onTerminal{{}, in, out, terminal, true};
  onTerminal.options.progress = true;
  {
    ProgressDisplay display(onTerminal, "score");
    display.Show(0, 0, milliseconds(1200));
    display.Show(0, 0, milliseconds(1300));  // within a quarter second
    display.Show(0, 0, milliseconds(1500));
  }
  EXPECT_EQ(terminal.str(),
            "\rkorbalt-cli score: depth ?, 1.2 s\x1b[K\rkorbalt-cli score: depth ?, 1.5 s\x1b[K\r\x1b[K");

  std::ostringstream silent;
  CliContext quiet{{}, in, out, silent};
  ProgressDisplay(quiet, "solve").Show(3, 0, milliseconds(5000));
  EXPECT_TRUE(silent.str().empty()) << silent.str();
}

}  // namespace
