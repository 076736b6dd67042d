#include "net/net_message.h"

#include <gtest/gtest.h>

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
      {"0", 1}, {"6", 7}, {"3", 4},  //
      {"7", std::nullopt},   {"9", std::nullopt},  {"", std::nullopt},  {"12", std::nullopt},
      {"-1", std::nullopt},  {"3 ", std::nullopt}, {" 3", std::nullopt}, {"x", std::nullopt},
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

}  // namespace
