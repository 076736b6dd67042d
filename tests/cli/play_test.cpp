// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/play.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"

namespace {

// Plays scripted games through PlayShell and checks both the text it prints and the global
// MainEngine state it leaves behind. RunShell feeds one command per line and captures the two
// output streams, while RecordText turns the recorded moves back into a digit string. KeyAfter
// works on that same engine and begins by resetting it, so a test must read the record and the
// other game state before calling it. The fixture resets the engine after each test.
struct ShellRun {
  std::string out, err;
  int exitCode;
};

ShellRun RunShell(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int code = PlayShell(in, out, err);
  return {out.str(), err.str(), code};
}

// Resumes one character after each hit, so overlapping matches count too.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The shell takes one column per line and refuses "44" as a word, so "44" becomes "4\n4\n" here.
std::string Spaced(const std::string& columns) {
  std::string words;
  for (char c : columns) words += std::string(1, c) + "\n";
  return words;
}

// The keys a fresh game reaches with these moves: the shell's keys must match them after
// every back and forward.
uint32_t KeyAfter(const std::string& columns) {
  // This discards the game the shell just played.
  ResetGameState();
  for (char ch : columns) {
    const int column = ch - '0';
    const int slot = DropSlot(column);
    // The key update and the cell both read ColourToMove, so the side may change only after both.
    MainEngine.UpdateHashKeys(column, slot, MainEngine.ColourToMove());
    MainEngine.Cell(column, slot) = MainEngine.ColourToMove();
    MainEngine.SideToMove = !MainEngine.SideToMove;
  }
  return MainEngine.HashKey;
}

// Stops at MoveCount, so entries beyond the current position do not show up in the text.
std::string RecordText() {
  std::string text;
  for (int i = 0; i < MainEngine.MoveCount; ++i) text += char('0' + MainEngine.MoveRecord[i].column);
  return text;
}

class PlayShellTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetGameState(); }
};

// After 4 4 3 3 5, two steps back remove the 5 and the second 3, and one step forward restores
// only the 3. The 7 then takes the place of the 5, which gives 443371526.
TEST_F(PlayShellTest, PipedGameEndsInAWin) {
  // Yellow builds the bottom row; back and forward on the way, and a taken-back move that
  // is then replaced by another one.
  const ShellRun run = RunShell("4\n4\n3\n3\nb\nf\n5\nb\nb\nf\n7\n1\n5\n2\n6\nq\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Count(run.out, "Zug zurückgenommen"), 3);
  EXPECT_EQ(Count(run.out, "Gelb gewinnt"), 1);
  EXPECT_NE(run.out.find(". . . . . . .\n"
                         ". . R R . . .\n"
                         "R R Y Y Y Y Y\n"
                         "1 2 3 4 5 6 7\n"
                         "Gelb gewinnt\n"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(MainEngine.GameOver);
  // Copied now because KeyAfter resets the engine the record lives in.
  const std::string moves = RecordText();
  EXPECT_EQ(moves, "443371526");
  EXPECT_EQ(MainEngine.HashKey, KeyAfter(moves));
}

TEST_F(PlayShellTest, PipedGameEndsInADrawWith42Discs) {
  const std::string moves = "656173566152215676422337377473141445425321";
  // Takes back 2, 4 and 6 and replays them as 6, 4, 2, so the order of several replayed moves
  // matters. There is no q: the script simply ends after the last disc.
  const ShellRun run = RunShell(Spaced(moves.substr(0, 20)) + "b\nb\nb\nf\nf\nf\n" + Spaced(moves.substr(20)));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Count(run.out, "Unentschieden\n"), 1);
  EXPECT_EQ(Count(run.out, "gewinnt"), 0);
  EXPECT_EQ(BoardAsText().find('.'), std::string::npos);
  EXPECT_NE(run.out.rfind(BoardAsText() + "Unentschieden\nThe board is full"), std::string::npos) << run.out;
  // Unlike a win, a full board leaves GameOver unset.
  EXPECT_FALSE(MainEngine.GameOver);
  EXPECT_EQ(MainEngine.MoveCount, 42);
  EXPECT_EQ(RecordText(), moves);
  EXPECT_EQ(MainEngine.HashKey, KeyAfter(moves));
}

TEST_F(PlayShellTest, NewGameEmptiesTheBoard) {
  // The taken-back 5 could still be replayed until n discards it, so the final f must find
  // nothing.
  const ShellRun run = RunShell("4\n5\nb\nn\nf\n");
  EXPECT_EQ(MainEngine.MoveCount, 0);
  EXPECT_EQ(MainEngine.HashKey, InitialHashKey);
  EXPECT_EQ(MainEngine.MoveRecord[0].column, 0) << "a new game clears the record";
  EXPECT_NE(run.out.find("Neues Spiel\nYellow (Y) to move, disc 1."), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "Nothing to replay: no move was taken back.\n");
}

TEST_F(PlayShellTest, BadInputIsExplainedAndChangesNothing) {
  const struct {
    std::string input;
    std::string message;
    // The moves that stand after the refusal: seven discs in column 1 leave "111111".
    std::string movesAfter;
  } cases[] = {
      {"9\n", "Not understood: \"9\"", ""},
      {"4\nx\n", "Not understood: \"x\"", "4"},
      {"44\n", "Not understood: \"44\"", ""},
      {"0\n", "Not understood: \"0\"", ""},
      {"\x1b[2J\n", "Not understood: \"\\u001b[2J\"", ""},
      {"1\n1\n1\n1\n1\n1\n1\n", "Column 1 is full.", "111111"},
      {"b\n", "Nothing to take back.", ""},
      {"3\nf\n", "Nothing to replay", "3"},
      {"1\n2\n1\n2\n1\n2\n1\n3\n", "The game is over", "1212121"},
  };
  for (const auto& c : cases) {
    const ShellRun run = RunShell(c.input + "q\n");
    EXPECT_EQ(run.exitCode, 0) << c.input;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.input << " gave: " << run.err;
    // One refusal gives exactly one line of error text.
    EXPECT_EQ(Count(run.err, "\n"), 1) << c.input;
    EXPECT_EQ(RecordText(), c.movesAfter) << c.input;
    EXPECT_EQ(MainEngine.HashKey, KeyAfter(c.movesAfter)) << c.input << ": a refused disc leaves the keys alone";
    // The board is printed at the start and after every accepted action only.
    EXPECT_EQ(Count(run.out, "1 2 3 4 5 6 7\n"), 1 + static_cast<int>(c.movesAfter.size())) << c.input;
  }
}

}  // namespace
