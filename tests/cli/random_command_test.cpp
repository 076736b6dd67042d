// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/random_command.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/support/run_cli.h"

namespace {

// Without databases the evaluation from so few discs never ends within the time: the command
// stops cleanly when --time is up, whatever it wants.
TEST(RandomCommand, StopsWhenTheTimeIsUp) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--json", "random", "--plies", "3", "--time", "0.3"},
        {"--json", "random", "--plies", "3", "--want", "+=", "--time", "0.3"}}) {
    const CliRun run = RunEngineCli(args);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(std::regex_match(Lines(run.out).at(0),
                                 std::regex(R"re(\{"plies":3,"want":"[-+=]*","stopped":true,"ms":\d+\})re")))
        << run.out;
  }
}

// Without --want every outcome the databases can tell is accepted, so the command ends on its
// own with the first opening the shipped databases judge: won, drawn or lost.
TEST(RandomCommand, WithoutAWishAnyJudgedOpeningIsAccepted) {
  const CliRun run = RunEngineCliWithBooks({"--seed", "1", "--json", "random", "--plies", "7"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::regex_match(
      Lines(run.out).at(0), std::regex(R"re(\{"plies":7,"want":"\+-=","moves":"[1-7]{7}","value":-?\d+,"ms":\d+\})re")))
      << run.out;
}

// With nothing to judge by and no time limit the command would never end: it refuses.
TEST(RandomCommand, WithoutDatabasesItNeedsATimeLimit) {
  const CliRun run = RunEngineCli({"random", "--plies", "3", "--want", "+"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_NE(run.err.find("korbalt-cli random: no position database"), std::string::npos) << run.err;
}

TEST(RandomCommand, RejectsBadArguments) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"random"},
                                               {"random", "--plies", "0"},
                                               {"random", "--plies", "11"},
                                               {"random", "--plies", "3", "--want", "+x"},
                                               {"random", "--plies", "3", "--time", "soon"},
                                               {"random", "--plies", "3", "445"}}) {
    const CliRun run = RunEngineCli(args);
    EXPECT_EQ(run.exitCode, 2) << args.size();
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find("korbalt-cli random:"), std::string::npos) << run.err;
  }
}

TEST(RandomCommand, SeedRepeatsTheOpening) {
  const std::regex opening(R"re(\{"plies":4,"want":"\+-=","moves":"([1-7]{4})","value":-?\d+,"ms":\d+\})re");
  std::set<std::string> openings;
  for (const char* seed : {"1", "2", "3"}) {
    const std::vector<std::string> args = {"--json", "--seed", seed, "random", "--plies", "4", "--want", "+-="};
    std::string moves[2];
    for (std::string& run : moves) {
      const CliRun answer = RunEngineCliWithBooks(args);
      // The match refers into the line: the line must outlive it.
      const std::string line = Lines(answer.out).at(0);
      std::smatch fields;
      ASSERT_TRUE(std::regex_match(line, fields, opening)) << answer.out << answer.err;
      run = fields[1];
    }
    EXPECT_EQ(moves[0], moves[1]) << "seed " << seed;
    openings.insert(moves[0]);
  }
  EXPECT_GT(openings.size(), 1u);
}

}  // namespace
