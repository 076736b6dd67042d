// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/review_command.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/run_cli.h"

namespace {

// The shipped databases answer the positions near the start; the review writes nothing.
const std::string ShippedData = std::string(KORBALT_SOURCE_DIR) + "/data";

const std::regex PlyJson(
    R"re(\{"ply":(\d+),"column":([1-7]),"before":(-?\d+),"after":(-?\d+),"mistake":(true|false),"better":\[([1-7](?:,[1-7])*)?\]\})re");

struct Ply {
  int ply, column, before, after;
  bool mistake;
  std::string better;
};

// The plies of one JSON answer, in order; the rest of the line must be the documented frame.
std::vector<Ply> PliesOf(const std::string& line, const std::string& moves) {
  const std::string head = "{\"moves\":\"" + moves + "\",\"plies\":[";
  EXPECT_EQ(line.substr(0, head.size()), head) << line;
  EXPECT_TRUE(std::regex_search(line, std::regex(R"re(\],"ms":\d+\}$)re"))) << line;
  std::vector<Ply> plies;
  for (std::sregex_iterator it(line.begin(), line.end(), PlyJson), end; it != end; ++it) {
    const std::smatch& m = *it;
    plies.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), m[5] == "true", m[6]});
  }
  return plies;
}

// One game per input line (comments and blank lines skipped); a game that cannot be played is
// answered with its error and exit code 2, the others still with their review. A finished
// game is reviewed: its last move completes four.
TEST(ReviewCommand, AnswersEachGameWithItsPliesInJson) {
  const CliRun run =
      RunEngineCli({"--data", ShippedData, "--json", "review"}, "# two games\n444444213333335\n\n4444444\n-\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("4444444: column 4 is full (move 7)"), std::string::npos) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;

  const std::vector<Ply> plies = PliesOf(lines[0], "444444213333335");
  ASSERT_EQ(plies.size(), 15u) << lines[0];
  for (const Ply& ply : plies) {
    SCOPED_TRACE(ply.ply);
    EXPECT_EQ(ply.column, "444444213333335"[ply.ply - 1] - '0');
    EXPECT_EQ(ply.mistake, ply.ply == 7 || ply.ply == 8);
    EXPECT_EQ(ply.better, ply.ply == 7 ? "3,5" : ply.ply == 8 ? "3" : "");
  }
  EXPECT_EQ(plies[6].before, 850);  // won, distance not measured below twelve discs
  EXPECT_EQ(plies[6].after, 0);
  EXPECT_EQ(plies[7].after, -850);
  EXPECT_EQ(plies[14].after, 999);  // the four

  EXPECT_EQ(lines[1], R"re({"moves":"4444444","error":"column 4 is full (move 7)"})re");
  EXPECT_TRUE(PliesOf(lines[2], "").empty());
}

TEST(ReviewCommand, PrintsOneLinePerMoveWithTheMistakes) {
  const CliRun run = RunEngineCli({"--data", ShippedData, "review", "44444421"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 9u) << run.out;
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(44444421  8 moves, 2 mistakes  time \d+\.\d s )"))) << lines[0];
  EXPECT_EQ(lines[1], "   1 yellow 4  + (book) -> + (book)");
  EXPECT_EQ(lines[7], "   7 yellow 2  + (book) -> =  mistake, better: 3 5");
  EXPECT_EQ(lines[8], "   8 red    1  = -> - (book)  mistake, better: 3");

  // In German every word and the decimal comma; the columns stay where they are.
  const CliRun german = RunEngineCli({"--data", ShippedData, "--lang", "de", "review", "44444421"});
  const auto germanLines = Lines(german.out);
  ASSERT_EQ(germanLines.size(), 9u) << german.out;
  EXPECT_TRUE(std::regex_match(germanLines[0], std::regex(R"(44444421  8 Züge, 2 Fehler  Zeit \d+,\d s )")))
      << germanLines[0];
  EXPECT_EQ(germanLines[1], "   1 Gelb   4  + (Buch) -> + (Buch)");
  EXPECT_EQ(germanLines[8], "   8 Rot    1  = -> - (Buch)  Fehler, besser: 3");
}

TEST(ReviewCommand, RefusesOptionsAndASecondGame) {
  for (const auto& args : {std::vector<std::string>{"review", "--time", "1", "4"}, {"review", "4", "44"}}) {
    const CliRun run = RunEngineCli(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
