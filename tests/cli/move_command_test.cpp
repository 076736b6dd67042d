// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/move_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "tests/support/run_cli.h"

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
      {"48", "'8' is not a column 1 to 7"}, {"4a", "'a' is not a column 1 to 7"},
      {"4444444", "column 4 is full"},      {"12121213", "already won by four in a row"},
      {"1212121", "the game is over"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunEngineCli({"--json", "move", "--time", "0.2", c.moves});
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << c.moves << ": " << run.out;
    EXPECT_EQ(run.exitCode, 2) << c.moves;
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex(R"re(\{"moves":")re" + std::string(c.moves) + R"re(","error":"[^"]+"\})re")))
        << lines[0];
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.moves << ": " << run.err;
  }
}

// Standard input: the first word of each line; blank and "#" lines skipped; a bad line is
// answered and the rest still are, and the exit code tells that one was bad.
TEST(MoveCommand, AnswersEveryInputLineAndExitsTwoAfterABadOne) {
  const CliRun run = RunEngineCli({"--json", "move", "--time", "0.2"}, "# a comment\n\n445566 first\n  48\n44 last\n");
  EXPECT_EQ(run.exitCode, 2);
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_TRUE(std::regex_match(lines[0], MoveJson)) << lines[0];
  EXPECT_EQ(lines[1].rfind(R"re({"moves":"48","error":)re", 0), 0u) << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], MoveJson)) << lines[2];
}

// The shipped books and databases. 45212 is lost: the databases show every move lost, which
// ends even an infinite search. 312 is drawn, and its book move says so; the empty board is
// won. Without the databases a book move keeps the book's 850.
TEST(MoveCommand, BookAndDatabaseAnswersCarryTheValueTheDataProves) {
  const std::string shipped = std::string(KORBALT_SOURCE_DIR) + "/data";
  if (!std::filesystem::exists(shipped + "/books/book.8") || !std::filesystem::exists(shipped + "/books/book.sbk"))
    GTEST_SKIP() << "the shipped books are missing";
  TempFolder bookOnly;
  std::filesystem::create_directories(bookOnly.Path() / "books");
  std::filesystem::copy_file(shipped + "/books/book.sbk", bookOnly.Path() / "books" / "book.sbk");
  const struct {
    std::string data;
    std::vector<std::string> command;
    bool book;
    int lowest, highest;
  } cases[] = {
      {shipped, {"move", "--infinite", "45212"}, false, -999, -750},
      {shipped, {"move", "--time", "0.2", "312"}, true, 0, 0},
      {shipped, {"move", "--time", "0.2", "-"}, true, 850, 850},
      {bookOnly.Path().string(), {"move", "--time", "0.2", "312"}, true, 850, 850},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--data", c.data, "--book", "wide", "--no-learn", "--json"};
    args.insert(args.end(), c.command.begin(), c.command.end());
    const CliRun run = RunEngineCli(args);
    SCOPED_TRACE(c.command.back() + " in " + c.data);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::smatch fields;
    const std::string line = Lines(run.out).at(0);
    ASSERT_TRUE(std::regex_match(line, fields, MoveJson)) << line;
    EXPECT_EQ(fields[4], c.book ? "true" : "false") << line;
    EXPECT_GE(std::stoi(fields[3]), c.lowest) << line;
    EXPECT_LE(std::stoi(fields[3]), c.highest) << line;
  }
}

// A proven win after some 240,000 nodes of the search (--no-proof), or some 1,100,000 of the
// exact solver's proof, is stored among the learned positions (before and after the move)
// unless --no-learn keeps the program folder as it was. The proof's cheap wins (some 40,000
// nodes) are not.
TEST(MoveCommand, LearnsProvenResultsUnlessTold) {
  const struct {
    const char* moves;
    bool proof;
    bool expensive;
  } cases[] = {
      {"165713352355467777", false, true}, {"54276454333642", true, true}, {"343176554752735", true, false}};
  for (const auto& c : cases) {
    for (const bool learn : {false, true}) {
      SCOPED_TRACE(std::string(c.moves) + (c.proof ? " proof" : " search") + (learn ? " learn" : ""));
      TempFolder data;
      std::vector<std::string> args = {"--data", data.Path().string(), "--json"};
      if (!learn) args.push_back("--no-learn");
      if (!c.proof) args.push_back("--no-proof");
      for (const char* word : {"move", "--infinite", c.moves}) args.push_back(word);
      const CliRun run = RunEngineCli(args);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      std::smatch fields;
      const std::string line = Lines(run.out).at(0);
      ASSERT_TRUE(std::regex_match(line, fields, MoveJson)) << line;
      ASSERT_GT(std::stoi(fields[3]), 700) << line;
      const auto learned = data.Path() / "work" / "learnpos";
      const size_t discs = std::string(c.moves).size();
      EXPECT_EQ(std::filesystem::exists(learned / ("learnpos." + std::to_string(discs - 1))), learn && c.expensive)
          << line;
      EXPECT_EQ(std::filesystem::exists(learned / ("learnpos." + std::to_string(discs))), learn && c.expensive) << line;
      if (!learn) {
        EXPECT_TRUE(std::filesystem::is_empty(data.Path())) << "the folder was written";
      }
    }
  }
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

// With --seed the same seed plays the same move, whether the opening book draws among its
// moves (after "3" the wide book has several) or a search is cut by its time per move,
// which a seeded run counts in positions: even the node count repeats.
TEST(MoveCommand, SeedRepeatsTheMove) {
  std::set<std::string> columns;
  for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
    const std::vector<std::string> args = {"--json", "--book", "wide", "--seed", seed, "move", "--time", "0.2", "3"};
    const CliRun first = RunEngineCliWithBooks(args);
    // The match refers into the line: the line must outlive it.
    const std::string line = Lines(first.out).at(0);
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(line, fields, MoveJson)) << first.out;
    EXPECT_EQ(fields[4], "true") << "a book move";
    columns.insert(fields[2]);
    EXPECT_EQ(RunEngineCliWithBooks(args).out, first.out) << "seed " << seed;
  }
  EXPECT_GT(columns.size(), 1u) << "the seed chooses among the book's moves";

  const std::vector<std::string> search = {"--json", "--seed", "3", "move", "--time", "0.3", "44445"};
  const CliRun first = RunEngineCli(search);
  const std::string line = Lines(first.out).at(0);
  std::smatch fields;
  ASSERT_TRUE(std::regex_match(line, fields, MoveJson)) << first.out;
  EXPECT_EQ(fields[4], "false") << "a searched move";
  EXPECT_EQ(RunEngineCli(search).out, first.out);
}

// Starts where the master once gave its value away at a fifth of a second a move: its proof
// took a quarter of the time and left the search at depth 3. Seeded, the search runs exactly
// as it runs without the proof (same depth, same time) and the proof takes what is left; the
// column keeps the exact value (drawing or winning columns from the solver).
TEST(MoveCommand, TheMasterKeepsTheValueAndTheSearchItsDepth) {
  const struct {
    const char* moves;
    const char* keeping;  // the columns that keep the exact value; "" any
  } cases[] = {
      {"135667253333", "156"}, {"177434365371", "4"},  {"662355611635", "7"},
      {"5357414625533", "6"},  {"444443333631", "46"}, {"4453", ""},
  };
  const std::regex depthAndTime(R"re(.*"depth":(\d+),"book":(?:true|false),"ms":(\d+).*)re");
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--json", "--no-userbook", "--no-learn", "--seed", "1",
                                     "move",   "--time",        "0.2",        c.moves};
    const CliRun proved = RunEngineCliWithBooks(args);
    args.insert(args.begin(), "--no-proof");
    const CliRun alone = RunEngineCliWithBooks(args);
    std::smatch withProof;
    const std::string provedLine = Lines(proved.out).at(0), aloneLine = Lines(alone.out).at(0);
    ASSERT_TRUE(std::regex_match(provedLine, withProof, MoveJson)) << provedLine;
    if (*c.keeping) {
      EXPECT_NE(std::string(c.keeping).find(withProof[2].str()), std::string::npos) << provedLine;
    }
    std::smatch a, b;
    ASSERT_TRUE(std::regex_match(provedLine, a, depthAndTime));
    ASSERT_TRUE(std::regex_match(aloneLine, b, depthAndTime)) << aloneLine;
    EXPECT_GE(std::stoi(a[1]), std::stoi(b[1])) << c.moves << ": depth with the proof and without";
    EXPECT_LE(std::stoi(a[2]), std::max(200, std::stoi(b[2]))) << c.moves << ": the time per move was 200 ms";
  }
}

}  // namespace
