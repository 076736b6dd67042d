// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_record.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/services/message_texts.h"
#include "engine/services/status_text.h"

namespace {

// Writes every call of the game record, and the two status fields, into one log.
class RecordingView : public GameView {
 public:
  // Entries stand in call order and hold the arguments, so one comparison with an expected list
  // checks which calls were made, with what, and in which order.
  std::vector<std::string> log;
  bool matchMode = false;
  bool remoteToMove = false;
  bool backEnabled = true;
  // These switches answer the queries the game record makes. Changing one in the middle of a test
  // takes effect at the next query, because nothing is cached here.
  bool forwardEnabled = true;

  void ShowCell(int column, int slot, int colour) override { Add("ShowCell", column, slot, colour); }
  void ShowSideToMove(int colour) override { Add("ShowSideToMove", colour); }
  void MarkLastMove(int column, int slot, MarkMode mode) override {
    log.push_back("MarkLastMove " + std::to_string(column) + " " + std::to_string(slot) +
                  (mode == MarkMode::NewMove ? " new" : " back"));
  }
  void ClearLastMove() override { log.push_back("ClearLastMove"); }
  void SetBlinkPicture(int colour) override { Add("SetBlinkPicture", colour); }
  void StartWinBlink() override { log.push_back("StartWinBlink"); }
  void RestoreKeyFocus() override { log.push_back("RestoreKeyFocus"); }
  void ClearSearchInfo() override { log.push_back("ClearSearchInfo"); }
  void AppendAutosave(char result) override { log.push_back(std::string("AppendAutosave ") + result); }
  void StopAndWaitEngine() override { log.push_back("StopAndWaitEngine"); }
  bool IsEngineMatchMode() const override { return matchMode; }
  void SendIfNetworkGame(const std::string& text, bool turnFlag) override {
    log.push_back("Send " + text + (turnFlag ? " 1" : " 0"));
  }
  bool RemoteToMove() const override { return remoteToMove; }
  // Whatever is not RecordAction::Back is answered by forwardEnabled.
  bool IsActionEnabled(RecordAction action) const override {
    return action == RecordAction::Back ? backEnabled : forwardEnabled;
  }
  // Counted and kept out of the log, so the expected call lists need not contain it.
  void ProcessEvents() override { ++processedEvents; }

  int processedEvents = 0;

 private:
  template <typename... Ints>
  void Add(const char* name, Ints... values) {
    // The fold appends each value after a space: Add("ShowCell", 4, 6, 1) logs "ShowCell 4 6 1".
    // The expected strings in the tests depend on this exact spacing.
    std::string line = name;
    ((line += " " + std::to_string(values)), ...);
    log.push_back(line);
  }
};

// The status callbacks capture nothing and reach the view of the running test through this
// pointer, so it must be set for as long as they are installed.
RecordingView* CurrentView = nullptr;

class GameRecordTest : public ::testing::Test {
 protected:
  // MainEngine and StatusTexts are global and outlive a test, so each test starts from a reset
  // game and a lowered StopSearch. The message texts are loaded because the tests compare the
  // German wording.
  void SetUp() override {
    LoadDefaultMessageTexts();
    ResetGameState();
    MainEngine.StopSearch = 0;
    CurrentView = &view;
    StatusTexts.first = [](const std::string& text) { CurrentView->log.push_back("Status \"" + text + "\""); };
    StatusTexts.second = [](const std::string& text) { CurrentView->log.push_back("Status2 \"" + text + "\""); };
  }
  // The callbacks go first: they dereference CurrentView, which is null from the next line on.
  void TearDown() override {
    StatusTexts = {};
    CurrentView = nullptr;
    ResetGameState();
    MainEngine.StopSearch = 0;
  }

  // Drops discs as the board click does: keys first, then ApplyMove. Returns false at the
  // first column that is full.
  bool Play(const std::string& columns) {
    for (char ch : columns) {
      const int column = ch - '0';
      // A slot of 0 means the column is full. Discs dropped before that stay on the board. A true
      // result does not say that each move was accepted: after a win ApplyMove refuses the move,
      // and Play still goes on to the next digit.
      const int slot = DropSlot(column);
      if (slot == 0) return false;
      record.ApplyMove(column);
    }
    return true;
  }

  // The column digits of the whole used record, as a position file stores them.
  static std::string RecordText() {
    std::string text;
    // The loop runs to MoveRecordLength(), not to MoveCount, so moves that were taken back but can
    // still be replayed are included.
    for (int i = 0; i < MainEngine.MoveRecordLength(); ++i) text += char('0' + MainEngine.MoveRecord[i].column);
    return text;
  }

  // One character per cell, 42 in all, from slot 1 at the top to slot 6 at the bottom and left to
  // right within a slot: x is yellow, o is red, a dot is empty.
  static std::string BoardText() {
    std::string text;
    for (int slot = 1; slot <= 6; ++slot)
      for (int column = 1; column <= 7; ++column)
        text += ".xo"[MainEngine.Cell(column, slot) == Yellow ? 1 : MainEngine.Cell(column, slot) == Red ? 2 : 0];
    return text;
  }

  // Leaves the log empty, so the next call returns only what happened in between. Tests also call
  // it just to discard the entries of their preparation.
  std::vector<std::string> TakeLog() { return std::exchange(view.log, {}); }

  // Must stay declared before the record, which is constructed with a reference to it; members are
  // initialised in the order of declaration.
  RecordingView view;
  GameRecord record{view};
};

using Log = std::vector<std::string>;

// A game of 42 discs without a four, and one whose 42nd disc (red) makes the first four.
const std::string DrawnGame = "656173566152215676422337377473141445425321";
const std::string LastDiscWins = "242377576452737136724411632244356663551115";

TEST_F(GameRecordTest, DropSlot) {
  // Six discs fill column 3 with alternating colours, so no four arises, and the seventh lands in
  // column 4. That gives the three cases below: an empty column, a full one and one with a single
  // disc.
  ASSERT_TRUE(Play("3333334"));
  EXPECT_EQ(DropSlot(1), 6);
  EXPECT_EQ(DropSlot(3), 0);
  EXPECT_EQ(DropSlot(4), 5);
}

TEST_F(GameRecordTest, MoveCallsTheViewInOrder) {
  ASSERT_TRUE(Play("4"));
  // Yellow is 1 and red is -1 in these entries. The blink picture takes the colour that has just
  // moved, the side display the one that moves next.
  EXPECT_EQ(TakeLog(), (Log{"RestoreKeyFocus", "ShowCell 4 6 1", "MarkLastMove 4 6 new", "SetBlinkPicture 1",
                            "ShowSideToMove -1"}));
  EXPECT_EQ(MainEngine.StopSearch, 1);
  EXPECT_EQ(MainEngine.MoveCount, 1);
  EXPECT_FALSE(MainEngine.SideToMove);
  EXPECT_EQ(MainEngine.Cell(4, 6), Yellow);
  EXPECT_EQ(MainEngine.MoveRecord[0].column, 4);
  EXPECT_EQ(MainEngine.MoveRecord[0].slot, 6);

  ASSERT_TRUE(Play("313137"));
  TakeLog();
  ASSERT_TRUE(Play("3"));  // red's fourth disc in column 3
  EXPECT_EQ(TakeLog(),
            (Log{"RestoreKeyFocus", "ShowCell 3 3 -1", "MarkLastMove 3 3 new", "SetBlinkPicture -1", "ShowSideToMove 1",
                 "StartWinBlink", "ClearSearchInfo", "Status2 \"\"", "Status \"Rot gewinnt\"", "AppendAutosave -"}));
  EXPECT_TRUE(MainEngine.GameOver);
  EXPECT_TRUE(MainEngine.SideToMove) << "after a win the loser is to move";
}

TEST_F(GameRecordTest, MoveAfterAWinIsRefusedButStopsTheSearch) {
  ASSERT_TRUE(Play("1212121"));  // yellow's vertical four
  ASSERT_TRUE(MainEngine.GameOver);
  const std::string board = BoardText();
  const uint32_t key = MainEngine.HashKey;
  MainEngine.StopSearch = 0;
  TakeLog();

  // Column 5 is empty, so only the finished game can be the reason for the refusal. ApplyMove is
  // called directly, without the check for a full column that Play makes.
  record.ApplyMove(5);
  EXPECT_EQ(TakeLog(), (Log{"RestoreKeyFocus"}));
  EXPECT_EQ(MainEngine.StopSearch, 1);
  EXPECT_EQ(BoardText(), board);
  EXPECT_EQ(MainEngine.HashKey, key);
  EXPECT_EQ(MainEngine.MoveCount, 7);
  EXPECT_EQ(RecordText(), "1212121");
  EXPECT_FALSE(MainEngine.SideToMove);

  // In the engine match the flag is lowered again after an accepted move, not after a refusal.
  view.matchMode = true;
  record.ApplyMove(5);
  EXPECT_EQ(MainEngine.StopSearch, 1);
}

TEST_F(GameRecordTest, EngineMatchKeepsTheSearchGoing) {
  view.matchMode = true;
  ASSERT_TRUE(Play("4"));
  EXPECT_EQ(MainEngine.StopSearch, 0);
  // Together with the first disc this is 4343434: the seventh disc is yellow's fourth in column 4.
  // The flag has to be down again even after the move that ends the game.
  ASSERT_TRUE(Play("343434"));  // yellow wins in column 4
  EXPECT_TRUE(MainEngine.GameOver);
  EXPECT_EQ(MainEngine.StopSearch, 0);
}

TEST_F(GameRecordTest, GameEnds) {
  const struct {
    const char* what;
    std::string moves;
    std::string status;
    std::string autosave;
    bool gameOver;
  } cases[] = {
      {"42 discs without a four", DrawnGame, "Unentschieden", "AppendAutosave =", false},
      {"the 42nd disc makes four", LastDiscWins, "Rot gewinnt", "AppendAutosave -", true},
  };
  for (const auto& c : cases) {
    ResetGameState();
    // The first 41 discs must not end the game, so that the log taken below belongs to the last
    // disc alone. A full board without a four leaves GameOver false; only the status text and the
    // autosave mark tell of the draw.
    ASSERT_TRUE(Play(c.moves.substr(0, 41))) << c.what;
    ASSERT_FALSE(MainEngine.GameOver) << c.what;
    TakeLog();
    ASSERT_TRUE(Play(c.moves.substr(41))) << c.what;
    const Log log = TakeLog();
    EXPECT_EQ(log[log.size() - 2], "Status \"" + c.status + "\"") << c.what;
    EXPECT_EQ(log.back(), c.autosave) << c.what;
    EXPECT_EQ(MainEngine.GameOver, c.gameOver) << c.what;
    EXPECT_EQ(MainEngine.MoveCount, 42);
    EXPECT_EQ(RecordText(), c.moves);
    for (int column = 1; column <= 7; ++column) EXPECT_EQ(DropSlot(column), 0);
  }
}

TEST_F(GameRecordTest, WinningCells) {
  const struct {
    const char* what;
    std::string moves;
    int colour;
    std::vector<std::string> cells;
  } cases[] = {
      {"vertical four", "1212121", Yellow, {"13", "14", "15", "16"}},
      {"row of five closed in the middle", "1122445534", Yellow, {"16", "26", "36", "46", "56"}},
      // Yellow's disc at (4,3) closes the row 1-4 of slot 3 and the diagonal (1,6)-(4,3).
      {"row and diagonal at once", "12222443433131174", Yellow, {"13", "16", "23", "25", "33", "34", "43"}},
      {"no four of the loser", "1212121", Red, {}},
  };
  for (const auto& c : cases) {
    ResetGameState();
    ASSERT_TRUE(Play(c.moves)) << c.what;
    // Cells are written column first, then slot, and compared in ascending order. In the third
    // case two fours share the cell 43, so seven cells are expected, not eight. The last case
    // follows on the same record object and therefore also shows that a search without a result
    // empties the list of the one before.
    EXPECT_EQ(record.FindWinningCells(c.colour), !c.cells.empty()) << c.what;
    EXPECT_EQ(record.WinningCells(), c.cells) << c.what << "\n" << BoardText();
  }
}

TEST_F(GameRecordTest, TakeBackAndReplay) {
  const std::string moves = "4433521";
  ASSERT_TRUE(Play(moves));
  const std::string board = BoardText();
  // All three keys are compared after the replay, because a key left out when a disc is removed or
  // set again would not show on the board.
  const uint32_t keys[3] = {MainEngine.HashIndexKey, MainEngine.HashKey, MainEngine.MirrorHashKey};

  // Back three, forward three: the same position and record.
  for (int i = 0; i < 3; ++i) record.TakeBack();
  EXPECT_EQ(MainEngine.MoveCount, 4);
  EXPECT_EQ(RecordText(), moves) << "taking back keeps the entries";
  for (int i = 0; i < 3; ++i) record.ReplayNextMove();
  EXPECT_EQ(BoardText(), board);
  EXPECT_EQ(RecordText(), moves);
  EXPECT_EQ(MainEngine.HashIndexKey, keys[0]);
  EXPECT_EQ(MainEngine.HashKey, keys[1]);
  EXPECT_EQ(MainEngine.MirrorHashKey, keys[2]);
  EXPECT_FALSE(MainEngine.SideToMove);

  // Back three and play the first of them by hand: the tail stays.
  for (int i = 0; i < 3; ++i) record.TakeBack();
  // The fifth entry of the record is a 5 as well, so the entries 2 and 1 behind it survive and can
  // be replayed.
  ASSERT_TRUE(Play("5"));
  EXPECT_EQ(RecordText(), moves);
  record.ReplayNextMove();
  record.ReplayNextMove();
  EXPECT_EQ(BoardText(), board);
  EXPECT_EQ(MainEngine.HashKey, keys[1]);

  // Back three and play something else: the record ends at the new move.
  for (int i = 0; i < 3; ++i) record.TakeBack();
  ASSERT_TRUE(Play("7"));
  // The fifth entry was a 5 and is now a 7, so the entries behind it are dropped along with it.
  EXPECT_EQ(RecordText(), "44337");
  EXPECT_EQ(MainEngine.MoveCount, 5);
  TakeLog();
  record.ReplayNextMove();
  EXPECT_EQ(TakeLog(), (Log{"StopAndWaitEngine", "RestoreKeyFocus"})) << "nothing to replay";
}

TEST_F(GameRecordTest, TakeBackCallsTheViewInOrder) {
  ASSERT_TRUE(Play("45"));
  TakeLog();
  record.TakeBack();
  EXPECT_EQ(TakeLog(),
            (Log{"StopAndWaitEngine", "RestoreKeyFocus", "ShowCell 5 6 0", "MarkLastMove 4 6 back", "ShowSideToMove -1",
                 "Status \"Zug zurückgenommen\"", "ClearSearchInfo", "Status2 \"\"", "Send B 1"}));

  // The number after "Send B" is the turn flag: 1 while RemoteToMove is false, 0 once it is true.
  view.remoteToMove = true;
  record.TakeBack();
  EXPECT_EQ(TakeLog(),
            (Log{"StopAndWaitEngine", "RestoreKeyFocus", "ShowCell 4 6 0", "ClearLastMove", "ShowSideToMove 1",
                 "Status \"Zug zurückgenommen\"", "ClearSearchInfo", "Status2 \"\"", "Send B 0"}));
  // The only disc is gone: empty board, start keys, no marker, yellow to move.
  EXPECT_EQ(BoardText(), std::string(42, '.'));
  EXPECT_EQ(MainEngine.MoveCount, 0);
  EXPECT_TRUE(MainEngine.SideToMove);
  EXPECT_EQ(MainEngine.HashIndexKey, InitialHashIndexKey);
  EXPECT_EQ(MainEngine.HashKey, InitialHashKey);
  EXPECT_EQ(MainEngine.MirrorHashKey, InitialHashKey);

  // Nothing left to take back.
  record.TakeBack();
  EXPECT_EQ(TakeLog(), (Log{"StopAndWaitEngine", "RestoreKeyFocus"}));

  view.remoteToMove = false;
  record.ReplayNextMove();
  // The status is emptied before the move is made, and from the second RestoreKeyFocus on the
  // calls are those of a move played by hand. In the opposite order the emptying would wipe out a
  // result the move had just shown.
  EXPECT_EQ(TakeLog(), (Log{"StopAndWaitEngine", "RestoreKeyFocus", "ClearSearchInfo", "Status2 \"\"", "Status \"\"",
                            "RestoreKeyFocus", "ShowCell 4 6 1", "MarkLastMove 4 6 new", "SetBlinkPicture 1",
                            "ShowSideToMove -1", "Send V 1"}));
}

// "Zug vor" and "letzter Zug" into the end of a game show its result, as playing it did.
TEST_F(GameRecordTest, ReplayingTheLastMoveOfAGameKeepsItsResult) {
  const struct {
    const char* moves;
    std::string status;
  } cases[] = {
      {"1212121", "Status \"Gelb gewinnt\""},
      {"71717161", "Status \"Rot gewinnt\""},
      {"121212", "Status \"\""},  // no end: the status is emptied as before
  };
  for (const auto& c : cases) {
    ResetGameState();
    ASSERT_TRUE(Play(c.moves)) << c.moves;
    record.TakeBack();
    TakeLog();
    record.ReplayNextMove();
    const Log log = TakeLog();
    std::string last;
    // The quotation mark in the prefix keeps out the "Status2" entries. The last match counts,
    // since the replay first writes an empty status and a result can follow it.
    for (const std::string& entry : log)
      if (entry.rfind("Status \"", 0) == 0) last = entry;
    EXPECT_EQ(last, c.status) << c.moves;
  }
}

TEST_F(GameRecordTest, TakeBackAfterAWinContinuesTheGame) {
  ASSERT_TRUE(Play("1212121"));
  ASSERT_TRUE(MainEngine.GameOver);
  record.TakeBack();
  EXPECT_FALSE(MainEngine.GameOver);
  EXPECT_TRUE(MainEngine.SideToMove);
  // The seventh entry was the winning 1; a different column replaces it, and the game goes on.
  ASSERT_TRUE(Play("3"));
  EXPECT_EQ(MainEngine.Cell(3, 6), Yellow);
  EXPECT_EQ(RecordText(), "1212123");
  EXPECT_FALSE(MainEngine.GameOver);

  // Replaying up to the win sets it again.
  record.TakeBack();
  ASSERT_TRUE(Play("1"));
  EXPECT_TRUE(MainEngine.GameOver);
}

TEST_F(GameRecordTest, FirstAndLastMove) {
  ASSERT_TRUE(Play("443352"));
  const std::string board = BoardText();

  record.GoToFirstMove();
  EXPECT_EQ(MainEngine.MoveCount, 0);
  EXPECT_EQ(BoardText(), std::string(42, '.'));
  EXPECT_EQ(MainEngine.HashKey, InitialHashKey);
  // The counter runs from the start of the test and is not reset by TakeLog. Six moves are taken
  // back, so the 42 calls are not one per move.
  EXPECT_EQ(view.processedEvents, 42);

  record.GoToLastMove();
  EXPECT_EQ(MainEngine.MoveCount, 6);
  EXPECT_EQ(BoardText(), board);
  EXPECT_EQ(RecordText(), "443352");

  // A disabled menu entry (the win blink) makes the whole walk do nothing.
  view.backEnabled = false;
  TakeLog();
  record.GoToFirstMove();
  EXPECT_EQ(MainEngine.MoveCount, 6);
  // Not even StopAndWaitEngine is logged, unlike a TakeBack on an empty board, so the menu state
  // is asked before the engine is touched.
  EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
