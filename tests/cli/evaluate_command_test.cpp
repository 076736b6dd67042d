#include "cli/evaluate_command.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/reference_solver.h"
#include "tests/support/run_cli.h"

namespace {

const std::regex EvaluateJson(
    R"re(\{"moves":"(\d*)","values":\[(-?\d+(?:,-?\d+){6})\],"texts":\[("[^"]*"(?:,"[^"]*"){6})\],"ms":\d+,"nodes":\d+\})re");

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

// Every input line is answered; the values agree with the reference solver in sign, and a
// full column is -1020 with "%".
TEST(EvaluateCommand, AnswersEachLineWithValuesAndTexts) {
  const std::vector<std::string> positions = {"717363143443212232161127257737", "424417677226524462435517775623"};
  const CliRun run = RunEngineCli({"--json", "evaluate"}, "# endgames\n" + positions[0] + "\n\n" + positions[1] + " -1\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(lines[i], fields, EvaluateJson)) << lines[i];
    EXPECT_EQ(fields[1], positions[i]);
    const auto values = Split(fields[2], ',');
    const auto texts = Split(fields[3], ',');
    for (int column = 1; column <= 7; ++column) {
      auto board = *reference::Board::FromMoves(positions[i]);
      const int value = std::stoi(values[column - 1]);
      if (!board.CanPlay(column - 1)) {
        EXPECT_EQ(value, -1020);
        EXPECT_EQ(texts[column - 1], "\"%\"");
        continue;
      }
      int outcome = 1;
      if (!board.Wins(column - 1)) {
        board.Play(column - 1);
        outcome = -reference::Outcome(board);
      }
      EXPECT_EQ((value > 0) - (value < 0), outcome) << lines[i] << " column " << column;
    }
  }
}

TEST(EvaluateCommand, TextAnswerAndBadPositions) {
  const CliRun good = RunEngineCli({"evaluate", "4151612"});
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_TRUE(std::regex_match(Lines(good.out).at(0),
                               std::regex(R"re(4151612  1:\+ \(1\)  2:- \(2\)  3:- \(2\).*  7:- \(2\)  time .*nodes \d+)re")))
      << good.out;

  const CliRun bad = RunEngineCli({"--json", "evaluate"}, "1212121\n48\n717363143443212232161127257737\n");
  EXPECT_EQ(bad.exitCode, 2);
  const auto lines = Lines(bad.out);
  ASSERT_EQ(lines.size(), 3u) << bad.out;
  EXPECT_EQ(lines[0].rfind(R"({"moves":"1212121","error":)", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind(R"({"moves":"48","error":)", 0), 0u) << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], EvaluateJson)) << lines[2];
  EXPECT_NE(bad.err.find("korbalt-cli evaluate: 1212121"), std::string::npos) << bad.err;
}

}  // namespace
