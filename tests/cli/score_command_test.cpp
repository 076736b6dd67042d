// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/score_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/run_cli.h"

namespace {

// The first `count` lines of a public test set ("MOVES SCORE"), as one text.
std::string TestSetLines(const std::string& name, size_t count) {
  std::ifstream in(std::string(KORBALT_SHARED_DIR) + "/testsets/" + name);
  std::string text;
  std::string line;
  for (size_t i = 0; i < count && std::getline(in, line); ++i) text += line + "\n";
  return text;
}

std::string Positions(const std::string& lines) {
  std::string positions;
  for (const std::string& line : Lines(lines)) positions += line.substr(0, line.find(' ')) + "\n";
  return positions;
}

// --position answers each line exactly as the public sets write it, so the two compare with
// diff. The whole end-game and easy middle-game sets; the opening sets (slow) by a sample,
// with the shipped databases helping where they are built.
TEST(ScoreCommand, PositionScoresAreTheTestSetsLines) {
  const struct {
    const char* set;
    size_t count;
    bool databases;
  } sets[] = {
      {"Test_L3_R1", 1000, false}, {"Test_L2_R1", 1000, false}, {"Test_L1_R1", 12, true}, {"Test_L1_R2", 4, true}};
  for (const auto& s : sets) {
    const std::string expected = TestSetLines(s.set, s.count);
    if (expected.empty())
      FAIL() << "public test positions not found in " << KORBALT_SHARED_DIR << " (README: the public test positions)";
    CliRun run;
    if (s.databases) {
      if (!std::filesystem::exists(std::string(KORBALT_PROGRAM_DIR) + "/books/book.12")) continue;
      static const CliCommand commands[] = {{"score", "", "", RunScore}};
      std::istringstream in(Positions(expected));
      std::ostringstream out, err;
      run.exitCode =
          RunCli(commands, {"--data", KORBALT_PROGRAM_DIR, "--hash", "16", "score", "--position"}, "", in, out, err);
      run.out = out.str();
      run.err = err.str();
    } else {
      run = RunEngineCli({"score", "--position"}, Positions(expected));
    }
    EXPECT_EQ(run.exitCode, 0) << s.set << ": " << run.err;
    EXPECT_EQ(run.out, expected) << s.set;
  }
}

// Per column, "MOVES s1 .. s7" as the usual solver's analysis prints it: the best column is
// the position's score, a full column -1000, a column that completes four the fastest win.
TEST(ScoreCommand, ColumnScoresAgreeWithThePositionScore) {
  const std::string lines = TestSetLines("Test_L3_R1", 60) + TestSetLines("Test_L2_R1", 30);
  if (lines.empty())
    FAIL() << "public test positions not found in " << KORBALT_SHARED_DIR << " (README: the public test positions)";
  const CliRun run = RunEngineCli({"score"}, Positions(lines));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto answers = Lines(run.out);
  const auto expected = Lines(lines);
  ASSERT_EQ(answers.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) {
    std::istringstream answer(answers[i]), line(expected[i]);
    std::string moves, setMoves;
    int setScore = 0;
    line >> setMoves >> setScore;
    answer >> moves;
    EXPECT_EQ(moves, setMoves);
    std::vector<int> scores;
    for (int score; answer >> score;) scores.push_back(score);
    ASSERT_EQ(scores.size(), 7u) << answers[i];
    EXPECT_EQ(*std::max_element(scores.begin(), scores.end()), setScore) << answers[i];
    for (int column = 1; column <= 7; ++column) {
      const bool full = std::count(moves.begin(), moves.end(), char('0' + column)) == 6;
      EXPECT_EQ(scores[column - 1] == -1000, full) << answers[i] << " column " << column;
    }
  }
}

// --time ends a hard position early: the columns not finished are "?" (null in JSON) and
// the answer still comes; bad options are refused.
TEST(ScoreCommand, TimeLimitAndBadArguments) {
  // Two discs in: the empty board and its first ply are stored, the rest takes minutes.
  const CliRun text = RunEngineCli({"score", "--time", "0.2", "44"});
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out, "44 ? ? ? ? ? ? ?\n");
  const CliRun json = RunEngineCli({"--json", "score", "--position", "--time=0.2", "44"});
  EXPECT_TRUE(
      std::regex_match(Lines(json.out).at(0), std::regex(R"re(\{"moves":"44","score":null,"ms":\d+,"nodes":\d+\})re")))
      << json.out;
  // Yellow completes four in column 1 with its fourth disc: 22 - 4.
  const CliRun won = RunEngineCli({"--json", "score", "--time", "0.3", "121212"});
  EXPECT_TRUE(std::regex_match(Lines(won.out).at(0), std::regex(R"re(\{"moves":"121212","scores":\[18,.*)re")))
      << won.out;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"score", "--time", "x", "4"}, {"score", "--games", "2", "4"}, {"score", "4", "5"}}) {
    const CliRun run = RunEngineCli(args);
    EXPECT_EQ(run.exitCode, 2) << args[1];
    EXPECT_NE(run.err.find("korbalt-cli score:"), std::string::npos) << run.err;
  }
}

// More threads work on several lines at once: the same lines in the same order, a bad line's
// error in its place, for the columns and for the position's own score.
TEST(ScoreCommand, AnyNumberOfThreadsGivesTheSameLines) {
  const std::string positions =
      Positions(TestSetLines("Test_L2_R1", 40)) + "1111111\n" + Positions(TestSetLines("Test_L3_R1", 20));
  for (const std::vector<std::string>& command : {std::vector<std::string>{"score"}, {"score", "--position"}}) {
    std::vector<std::string> one = {"--threads", "1"}, three = {"--threads", "3"};
    one.insert(one.end(), command.begin(), command.end());
    three.insert(three.end(), command.begin(), command.end());
    const CliRun serial = RunEngineCli(one, positions);
    const CliRun parallel = RunEngineCli(three, positions);
    EXPECT_EQ(serial.exitCode, 2) << serial.err;
    EXPECT_EQ(parallel.exitCode, 2) << parallel.err;
    EXPECT_EQ(Lines(serial.out).size(), 61u) << serial.out;
    EXPECT_EQ(parallel.out, serial.out) << command.back();
  }
}

}  // namespace
