#include "random_command.h"

#include <gtest/gtest.h>

#include <regex>

#include "run_cli.h"

namespace {

// Without databases the evaluation from so few discs never ends within the time, and without
// --want no opening is ever accepted: either way the command stops cleanly when --time is up.
TEST(RandomCommand, StopsWhenTheTimeIsUp) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--json", "random", "--plies", "3", "--time", "0.3"},
                                               {"--json", "random", "--plies", "3", "--want", "+=", "--time", "0.3"}}) {
    const CliRun run = RunEngineCli(args);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(std::regex_match(Lines(run.out).at(0),
                                 std::regex(R"re(\{"plies":3,"want":"[+=]*","stopped":true,"ms":\d+\})re")))
        << run.out;
  }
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

}  // namespace
