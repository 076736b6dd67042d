// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/match_command.h"

#include <gtest/gtest.h>

#include <regex>

#include "cli/position_argument.h"
#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"
#include "tests/support/run_cli.h"

namespace {

// Replays a printed game: every move legal, nothing after four in a row, and the game ends
// with four of the named side or with a full board.
void ExpectWholeGame(const std::string& moves, const std::string& result) {
  // SetUpPosition leaves the replayed game in the shared MainEngine, which the checks below read,
  // so it has to run first. A failed ASSERT leaves only this helper; the calling test carries on
  // with its next line.
  ASSERT_EQ(SetUpPosition(moves), "") << moves;
  if (result == "draw" || result == "=") {
    // A draw needs all 7 x 6 = 42 cells filled, and GameOver must still be false: here it stands
    // for four in a row, not for a full board.
    EXPECT_EQ(MainEngine.MoveCount, 42) << moves;
    EXPECT_FALSE(MainEngine.GameOver) << moves;
    return;
  }
  EXPECT_TRUE(MainEngine.GameOver) << moves;
  // Yellow moves first, so an odd number of moves means yellow placed the last disc, the one that
  // made the four. After 7 moves yellow must be the winner, after 8 red.
  const bool yellowMovedLast = moves.size() % 2 == 1;
  // Takes both spellings of a result, the words of the text output and the sign of the JSON
  // output. Whatever is neither a draw nor a yellow win counts as red's; the callers' patterns let
  // no other text through.
  const bool yellowWins = result == "yellow wins" || result == "+";
  EXPECT_EQ(yellowMovedLast, yellowWins) << moves << " " << result;
}

TEST(MatchCommand, PlaysTwoWholeGamesAndPrintsEachWithItsResult) {
  const CliRun run = RunEngineCli({"match", "--games", "2", "--time", "0.2"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  const std::regex game(R"re(game ([12])  ([1-7]+)  (yellow wins|red wins|draw))re");
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(lines[i], fields, game)) << lines[i];
    EXPECT_EQ(fields[1], std::to_string(i + 1));
    ExpectWholeGame(fields[2], fields[3]);
  }
  // The last replayed game is still in MainEngine; clear it so that it does not carry over into
  // the next test of this process.
  ResetGameState();
}

TEST(MatchCommand, JsonGivesGameMovesAndResult) {
  const CliRun run = RunEngineCli({"--json", "match", "--games", "1", "--time", "0.2"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  std::smatch fields;
  ASSERT_TRUE(
      std::regex_match(lines[0], fields, std::regex(R"re(\{"game":1,"moves":"([1-7]+)","result":"([-+=])"\})re")))
      << lines[0];
  ExpectWholeGame(fields[1], fields[2]);
  ResetGameState();
}

// A level match: the first player is yellow in the odd games, the second in the even ones,
// and a closing line counts the wins of each.
TEST(MatchCommand, LevelsTakeTurnsAsYellowAndAreCounted) {
  const CliRun run = RunEngineCli({"match", "--games", "3", "--time", "0.1", "--level", "1,random"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  const std::regex game(
      R"re(game ([123])  ([1-7]+)  (yellow wins|red wins|draw)  \(yellow (1|random), red (1|random)\))re");
  int wins[2] = {0, 0}, draws = 0;
  for (size_t i = 0; i < 3; ++i) {
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(lines[i], fields, game)) << lines[i];
    ExpectWholeGame(fields[2], fields[3]);
    EXPECT_EQ(fields[4], i % 2 == 0 ? "1" : "random") << lines[i];
    EXPECT_NE(fields[4], fields[5]);
    // wins[0] belongs to level 1, wins[1] to random. Level 1 won if yellow won and was level 1, or
    // if neither holds: in game 2, "red wins" with yellow random compares false with false and
    // adds to wins[0].
    if (fields[3] == "draw")
      ++draws;
    else
      ++wins[(fields[3] == "yellow wins") == (fields[4] == "1") ? 0 : 1];
  }
  EXPECT_EQ(lines[3], "level 1 won " + std::to_string(wins[0]) + ", level random won " + std::to_string(wins[1]) +
                          ", " + std::to_string(draws) + " drawn");
  ResetGameState();
}

TEST(MatchCommand, RejectsBadOptions) {
  // Naming the type of the first element lets the compiler deduce the list; the others follow it.
  // Each entry has at least two words, as args[1] labels a failure.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"match", "--games", "0"},
                                               {"match", "--games", "two"},
                                               {"match", "--infinite"},
                                               {"match", "4453"},
                                               {"match", "--level", "6,1"},
                                               {"match", "--level", "3"},
                                               {"match", "--level", "1,master"},
                                               {"match", "--level"}}) {
    const CliRun run = RunEngineCli(args);
    EXPECT_EQ(run.exitCode, 2) << args[1];
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

TEST(MatchCommand, SeedRepeatsTheGames) {
  const std::vector<std::string> args = {"--book", "wide", "--seed", "7", "match", "--games", "1", "--time", "0.2"};
  const CliRun first = RunEngineCliWithBooks(args);
  // Checked before the comparison, since two runs that fail alike would also print the same.
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(RunEngineCliWithBooks(args).out, first.out);
  ResetGameState();
}

}  // namespace
