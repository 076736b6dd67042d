// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/hint_command.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/run_cli.h"

namespace {

TEST(HintCommand, VerdictsReadAsWonDrawnOrLostWithTheDistance) {
  const struct {
    int value;
    bool proven;
    const char* text;
  } cases[] = {
      {999, true, "won in 1 ply"},      {971, true, "won in 29 plies"}, {850, true, "won"}, {0, true, "drawn"},
      {-964, true, "lost in 36 plies"}, {-850, true, "lost"},           {300, false, ""},   {0, false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HintVerdict(c.value, c.proven), c.text) << c.value;
}

// "4534" is lost for yellow: columns 1, 2 and 5 hold out to red's 20th disc, 36 plies on
// (score -2), the others fall sooner. The hint names one of the longest defences: the proof
// settles long before the time per move is out, and its column is played at once.
TEST(HintCommand, ALostPositionGetsTheLongestDefence) {
  const CliRun json = RunEngineCliWithBooks({"--json", "--no-learn", "hint", "--time", "60", "4534"});
  EXPECT_EQ(json.exitCode, 0) << json.err;
  std::smatch fields;
  const std::string line = Lines(json.out).at(0);
  ASSERT_TRUE(std::regex_match(
      line, fields,
      std::regex(R"re(\{"moves":"4534","column":([1-7]),"value":-964,"outcome":"loss","plies":36,.*\})re")))
      << line;
  EXPECT_NE(std::string("125").find(fields[1].str()), std::string::npos) << line;

  const CliRun text = RunEngineCliWithBooks({"--no-learn", "hint", "--time", "60", "4534"});
  EXPECT_TRUE(std::regex_search(text.out, std::regex("^4534  column [125]  lost in 36 plies  time "))) << text.out;
}

TEST(HintCommand, RejectsABadPosition) {
  const CliRun run = RunEngineCli({"hint", "48"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("'8' is not a column 1 to 7"), std::string::npos) << run.err;
}

}  // namespace
