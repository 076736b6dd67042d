// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/net_message.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using Messages = std::vector<NetMessage>;

TEST(SplitNetMessages, ReadsPlainMessagesAndRunsOfCompleteOnes) {
  const struct {
    std::string received;
    Messages expected;
  } cases[] = {
      {"", {}},
      {"Z3", {{'Z', "3"}}},
      {"N", {{'N', ""}}},
      {"Thallo Welt", {{'T', "hallo Welt"}}},
      {"T", {{'T', ""}}},
      // two sends that arrived in one read
      {"Z3N", {{'Z', "3"}, {'N', ""}}},
      {"BBV", {{'B', ""}, {'B', ""}, {'V', ""}}},
      {"Z0CThi Z1", {{'Z', "0"}, {'C', ""}, {'T', "hi Z1"}}},
      // not a run of complete messages: one message, as a plain peer sent it
      {"Z12", {{'Z', "12"}}},
      {"Z7", {{'Z', "7"}}},
      {"Z", {{'Z', ""}}},
      {"Zx", {{'Z', "x"}}},
      {"NZ9", {{'N', "Z9"}}},
      {"Qwhatever", {{'Q', "whatever"}}},
      {"z3", {{'z', "3"}}},
      {std::string("Z\0", 2), {{'Z', std::string("\0", 1)}}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitNetMessages(c.received), c.expected) << c.received;
}

// A read of a stream that goes on: a move letter at its very end waits for its digit, unless
// it is a letter of a chat text or of a read that is no run of complete messages.
TEST(SplitNetRead, LeavesAMoveLetterAtTheEndForItsDigit) {
  const struct {
    std::string received;
    Messages expected;
    bool endsInMoveLetter;
  } cases[] = {
      {"Z", {}, true},
      {"NZ", {{'N', ""}}, true},
      {"Z3CZ", {{'Z', "3"}, {'C', ""}}, true},
      {"Z3", {{'Z', "3"}}, false},
      {"Thallo Z", {{'T', "hallo Z"}}, false},
      {"Z3THZ", {{'Z', "3"}, {'T', "HZ"}}, false},
      {"ZZ", {{'Z', "Z"}}, false},
      {"xZ", {{'x', "Z"}}, false},
      {"Z7Z", {{'Z', "7Z"}}, false},
      {"", {}, false},
  };
  for (const auto& c : cases) {
    const SplitRead split = SplitNetRead(c.received);
    EXPECT_EQ(split.messages, c.expected) << c.received;
    EXPECT_EQ(split.endsInMoveLetter, c.endsInMoveLetter) << c.received;
  }
}

TEST(SplitNetMessages, CutsAnOverlongPayload) {
  const std::string chat = "T" + std::string(MaxNetPayload + 100, 'a');
  const Messages chatMessages = SplitNetMessages(chat);
  ASSERT_EQ(chatMessages.size(), 1u);
  EXPECT_EQ(chatMessages[0].payload, std::string(MaxNetPayload, 'a'));

  const std::string unknown = "X" + std::string(MaxNetPayload + 1, 'b');
  const Messages unknownMessages = SplitNetMessages(unknown);
  ASSERT_EQ(unknownMessages.size(), 1u);
  EXPECT_EQ(unknownMessages[0].payload.size(), MaxNetPayload);

  EXPECT_EQ(ChatMessage(std::string(MaxNetPayload + 5, 'c')).size(), MaxNetPayload + 1);
}

TEST(MoveColumnOf, AcceptsExactlyOneDigitZeroToSix) {
  const struct {
    std::string payload;
    std::optional<int> column;
  } cases[] = {
      {"0", 1},
      {"6", 7},
      {"3", 4},  //
      {"7", std::nullopt},
      {"9", std::nullopt},
      {"", std::nullopt},
      {"12", std::nullopt},
      {"-1", std::nullopt},
      {"3 ", std::nullopt},
      {" 3", std::nullopt},
      {"x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(MoveColumnOf(c.payload), c.column) << '"' << c.payload << '"';
}

TEST(MoveMessage, SendsTheColumnZeroBasedAndReadsBack) {
  for (int column = 1; column <= 7; ++column) {
    const std::string text = MoveMessage(column);
    EXPECT_EQ(text, std::string("Z") + char('0' + column - 1));
    const Messages messages = SplitNetMessages(text);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(MoveColumnOf(messages[0].payload), column);
  }
}

// A game as the messages see it: the board is a move count, the right to move a flag.
struct FakeTarget : NetMessageTarget {
  int moves = 0;
  int redoable = 0;
  bool remote = false;
  bool columnFull = false;
  int newGames = 0;
  std::vector<std::pair<int, MoveRefusal>> refused;

  void NewGame() override {
    ++newGames;
    moves = redoable = 0;
  }
  bool TakeBack() override {
    if (moves == 0) return false;
    --moves;
    ++redoable;
    return true;
  }
  bool Forward() override {
    if (redoable == 0) return false;
    --redoable;
    ++moves;
    return true;
  }
  bool DropDisc(int) override {
    if (columnFull) return false;
    ++moves;
    redoable = 0;
    return true;
  }
  void SetRemoteToMove(bool flag) override { remote = flag; }
  bool RemoteToMove() const override { return remote; }
  void ShowChatLine(std::string_view) override {}
  void RefuseMove(int column, MoveRefusal why) override { refused.emplace_back(column, why); }
};

// Exactly one side may move after every message, since the receiver's turn follows the board
// as the sender's did: a move only in the peer's turn, a new game moved first by its sender, a
// take-back or replay passing the move on when it changed the board.
TEST(ApplyNetMessage, TheTurnFollowsTheBoardOnBothSides) {
  const struct {
    const char* what;
    NetMessage message;
    int moves, redoable;
    bool remote, columnFull;
    int movesAfter;
    bool remoteAfter;
    std::optional<MoveRefusal> refusal;
  } cases[] = {
      {"a move in the peer's turn", {'Z', "3"}, 2, 0, true, false, 3, false, std::nullopt},
      {"a move out of turn", {'Z', "3"}, 2, 0, false, false, 2, false, MoveRefusal::OutOfTurn},
      {"a move into a full column", {'Z', "3"}, 6, 0, true, true, 6, true, MoveRefusal::NotPlayable},
      {"a bad move payload", {'Z', "7"}, 2, 0, true, false, 2, true, std::nullopt},
      {"a new game while this side moves", {'N', ""}, 5, 0, false, false, 0, true, std::nullopt},
      {"a new game while the peer moves", {'N', ""}, 5, 0, true, false, 0, true, std::nullopt},
      {"a take-back of this side's move", {'B', ""}, 3, 0, true, false, 2, false, std::nullopt},
      {"a take-back of the peer's move", {'B', ""}, 3, 0, false, false, 2, true, std::nullopt},
      {"a take-back with no move", {'B', ""}, 0, 0, true, false, 0, true, std::nullopt},
      {"a replay", {'V', ""}, 2, 1, false, false, 3, true, std::nullopt},
      {"a replay with nothing to replay", {'V', ""}, 2, 0, false, false, 2, false, std::nullopt},
      {"a change of colour", {'C', ""}, 2, 0, false, false, 2, true, std::nullopt},
  };
  for (const auto& c : cases) {
    FakeTarget target;
    target.moves = c.moves;
    target.redoable = c.redoable;
    target.remote = c.remote;
    target.columnFull = c.columnFull;
    ApplyNetMessage(c.message, target);
    EXPECT_EQ(target.moves, c.movesAfter) << c.what;
    EXPECT_EQ(target.remote, c.remoteAfter) << c.what;
    if (c.refusal) {
      ASSERT_EQ(target.refused.size(), 1u) << c.what;
      EXPECT_EQ(target.refused[0], std::make_pair(4, *c.refusal)) << c.what;
    } else {
      EXPECT_TRUE(target.refused.empty()) << c.what;
    }
  }
}

}  // namespace
