// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/solve_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/support/run_cli.h"

namespace {

const std::regex SolveJson(
    R"re(\{"moves":"(\d*)","proven":(true|false),"column":(\d),"value":(-?\d+),"depth":\d+,"status":"([^"]*)","ms":\d+,"nodes":\d+\})re");

TEST(SolveCommand, WinAndLossSearchesPerLine) {
  const struct {
    const char* option;
    const char* input;
    const char* proven[2];
  } cases[] = {
      // 754732466173162124726115261 is won for yellow; 2252576253462244111563365343671351441 lost
      // for red.
      {"--win", "754732466173162124726115261\n2252576253462244111563365343671351441\n", {"true", "false"}},
      {"--loss", "754732466173162124726115261\n2252576253462244111563365343671351441\n", {"false", "true"}},
  };
  for (const auto& c : cases) {
    const CliRun run = RunEngineCli({"--json", "solve", c.option}, c.input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    for (size_t i = 0; i < 2; ++i) {
      std::smatch fields;
      ASSERT_TRUE(std::regex_match(lines[i], fields, SolveJson)) << lines[i];
      EXPECT_EQ(fields[2], c.proven[i]) << c.option << " " << lines[i];
    }
  }
}

// Only column 5 wins here, and in the deeper iterations the root's re-sort moved it behind
// the walk over the root moves.
TEST(SolveCommand, FindsAWinThatSankBehindTheRootWalk) {
  const CliRun run = RunEngineCli({"--no-userbook", "--json", "solve", "--win", "6161171325365141723352242"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::smatch fields;
  const std::string line = Lines(run.out).at(0);
  ASSERT_TRUE(std::regex_match(line, fields, SolveJson)) << line;
  EXPECT_EQ(fields[2], "true") << line;
  EXPECT_EQ(fields[3], "5") << line;
}

TEST(SolveCommand, TextAnswerNamesTheWinningColumn) {
  const CliRun run = RunEngineCli({"solve", "--win", "324151"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Lines(run.out).at(0).rfind("324151  proven  column 6  value + (1)  depth 1  Win with column 6", 0), 0u)
      << run.out;
  const CliRun german = RunEngineCli({"--lang", "de", "solve", "--win", "324151"});
  EXPECT_EQ(Lines(german.out).at(0).rfind("324151  bewiesen  Spalte 6  Wert + (1)  Tiefe 1  Gewinn mit Spalte 6", 0),
            0u)
      << german.out;
}

TEST(SolveCommand, RejectsBadArgumentsAndPositions) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"solve", "4"},
                                               {"solve", "--win", "--loss", "4"},
                                               {"solve", "--win", "--time", "soon", "4"},
                                               {"solve", "--win", "--infinite", "4"},
                                               {"solve", "--loss", "4", "5"}}) {
    const CliRun run = RunEngineCli(args);
    EXPECT_EQ(run.exitCode, 2) << args[1];
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find("korbalt-cli solve:"), std::string::npos) << run.err;
  }
  const CliRun full = RunEngineCli({"--json", "solve", "--win", "4444444"});
  EXPECT_EQ(full.exitCode, 2);
  EXPECT_NE(full.out.find("\"error\":\"column 4 is full"), std::string::npos) << full.out;
}

// Two discs in and without databases no proof comes within the limit: each position
// is stopped after --time and answered as cancelled, and the next line is still solved.
TEST(SolveCommand, TimeLimitCancelsEachPositionOnItsOwn) {
  const CliRun run = RunEngineCli({"--json", "solve", "--win", "--time", "0.5"}, "44\n324151\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  std::smatch fields;
  ASSERT_TRUE(std::regex_match(lines[0], fields, SolveJson)) << lines[0];
  EXPECT_EQ(fields[2], "false");
  EXPECT_EQ(fields[5], "cancelled, no win found");
  ASSERT_TRUE(std::regex_match(lines[1], fields, SolveJson)) << lines[1];
  EXPECT_EQ(fields[2], "true");
  EXPECT_EQ(fields[3], "6");
}

// More threads solve several lines at once; the answers (but their time and node count) and
// the proofs written into the user book are the same as one thread's, in the same order. The
// lines: won, lost, a bad line, drawn, the first again, and a win at once.
TEST(SolveCommand, AnyNumberOfThreadsGivesTheSameAnswersAndUserBook) {
  const std::string input = "2531276566711153\n5455174361263362\n1111111\n274552224131661\n2531276566711153\n324151\n";
  for (const char* option : {"--win", "--loss"}) {
    TempFolder oneFolder, twoFolder;
    const CliRun one = RunEngineCliIn(oneFolder, {"--threads", "1", "solve", option}, input);
    const CliRun two = RunEngineCliIn(twoFolder, {"--threads", "2", "solve", option}, input);
    EXPECT_EQ(one.exitCode, 2) << one.err;
    EXPECT_EQ(two.exitCode, 2) << two.err;
    const std::regex timeAndNodes("  time .*");
    EXPECT_EQ(Lines(std::regex_replace(two.out, timeAndNodes, "")),
              Lines(std::regex_replace(one.out, timeAndNodes, "")))
        << option;
    ASSERT_TRUE(std::filesystem::is_directory(oneFolder.Path() / "work")) << option << ": no proof was stored";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(oneFolder.Path() / "work")) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().lexically_relative(oneFolder.Path()).string();
      EXPECT_EQ(twoFolder.Read(name), oneFolder.Read(name)) << option << " " << name;
    }
  }
}

// A seeded run counts its time in nodes: on any number of threads it repeats byte for byte,
// time and node count included.
TEST(SolveCommand, SeededRunsRepeatOnAnyNumberOfThreads) {
  const std::string input = "2531276566711153\n5455174361263362\n274552224131661\n175256615616333575\n";
  const CliRun first = RunEngineCli({"--seed", "7", "--threads", "2", "solve", "--win"}, input);
  const CliRun second = RunEngineCli({"--seed", "7", "--threads", "2", "solve", "--win"}, input);
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(Lines(first.out).size(), 4u) << first.out;
  EXPECT_EQ(second.out, first.out);
}

}  // namespace
