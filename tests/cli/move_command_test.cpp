#include "move_command.h"

#include <gtest/gtest.h>

#include <regex>

#include "run_cli.h"

namespace {

const std::regex MoveJson(
    R"re(\{"moves":"(\d*)","column":([1-7]),"value":(-?\d+),"depth":\d+,"book":(true|false),"ms":\d+,"nodes":\d+\})re");

TEST(MoveCommand, AnswersOneJsonObjectPerPosition) {
  const CliRun run = RunEngineCli({"--json", "move", "--time", "0.2", "445566"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  std::smatch fields;
  ASSERT_TRUE(std::regex_match(lines[0], fields, MoveJson)) << lines[0];
  EXPECT_EQ(fields[1], "445566");
  // Yellow completes the bottom row at once, on either side.
  EXPECT_TRUE(fields[2] == "3" || fields[2] == "7") << lines[0];
  EXPECT_EQ(fields[3], "1000");
}

TEST(MoveCommand, TextAnswerNamesTheColumn) {
  const CliRun run = RunEngineCli({"move", "--time=0.2", "-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"re(-  column [1-7]  value -?\d+  depth \d+.*nodes \d+)re")))
      << lines[0];
}

TEST(MoveCommand, RejectsBadPositionsWithAReason) {
  const struct {
    const char* moves;
    const char* reason;
  } cases[] = {
      {"48", "'8' is not a column 1 to 7"},
      {"4a", "'a' is not a column 1 to 7"},
      {"4444444", "column 4 is full"},
      {"12121213", "already won by four in a row"},
      {"1212121", "the game is over"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunEngineCli({"--json", "move", "--time", "0.2", c.moves});
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << c.moves << ": " << run.out;
    EXPECT_EQ(run.exitCode, 2) << c.moves;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"re(\{"moves":")re" + std::string(c.moves) +
                                                      R"re(","error":"[^"]+"\})re")))
        << lines[0];
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.moves << ": " << run.err;
  }
}

// Standard input: the first word of each line; blank and "#" lines skipped; a bad line is
// answered and the rest still are, and the exit code tells that one was bad.
TEST(MoveCommand, AnswersEveryInputLineAndExitsTwoAfterABadOne) {
  const CliRun run = RunEngineCli({"--json", "move", "--time", "0.2"},
                                  "# a comment\n\n445566 first\n  48\n44 last\n");
  EXPECT_EQ(run.exitCode, 2);
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_TRUE(std::regex_match(lines[0], MoveJson)) << lines[0];
  EXPECT_EQ(lines[1].rfind(R"re({"moves":"48","error":)re", 0), 0u) << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], MoveJson)) << lines[2];
}

TEST(MoveCommand, RejectsBadOptions) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"move", "--time", "soon", "4"},
                                               {"move", "--time"},
                                               {"move", "--games", "2", "4"},
                                               {"move", "4", "5"}}) {
    const CliRun run = RunEngineCli(args);
    EXPECT_EQ(run.exitCode, 2) << args[1];
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
