// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/net_receiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Messages = std::vector<NetMessage>;

Messages Drain(NetReceiver& receiver) {
  Messages messages;
  while (receiver.HasMessage()) messages.push_back(receiver.Next());
  return messages;
}

// TCP may cut the stream anywhere: a move whose digit comes in the next read is one move.
TEST(NetReceiver, JoinsAMoveCutBetweenItsLetterAndItsDigit) {
  const struct {
    std::vector<std::string> reads;
    Messages expected;
  } cases[] = {
      {{"Z", "3"}, {{'Z', "3"}}},
      {{"Z", "", "3"}, {{'Z', "3"}}},
      {{"Z0Z", "1N"}, {{'Z', "0"}, {'Z', "1"}, {'N', ""}}},
      {{"CZ", "4THallo"}, {{'C', ""}, {'Z', "4"}, {'T', "Hallo"}}},
      // a letter followed by no digit was a bad move of its own; the next read stands alone
      {{"Z", "N"}, {{'N', ""}}},
      {{"Z", "Thi"}, {{'T', "hi"}}},
      {{"Z", "7"}, {{'7', ""}}},
      // inside a chat text the letter is text
      {{"THallo Z", "3"}, {{'T', "Hallo Z"}, {'3', ""}}},
  };
  for (const auto& c : cases) {
    NetReceiver receiver;
    Messages got;
    for (const std::string& read : c.reads) {
      ASSERT_TRUE(receiver.Receive(read, 0));
      for (const NetMessage& m : Drain(receiver)) got.push_back(m);
    }
    EXPECT_EQ(got, c.expected) << c.reads.front() << "|" << c.reads.back();
  }
}

// A peer beyond the allowance is dropped at the read that exceeds it: nothing of that read is
// kept, and nothing later is heard until the next connection.
TEST(NetReceiver, DropsAPeerThatSendsMoreThanAGameNeedsAndStaysDeaf) {
  NetReceiver receiver;
  ASSERT_TRUE(receiver.Receive("Z3", 0));
  EXPECT_EQ(Drain(receiver).size(), 1u);
  const std::string flood(PeerAllowance::MessageBurst + 1, 'C');
  EXPECT_FALSE(receiver.Receive(flood, 10));
  EXPECT_EQ(receiver.Pending(), 0u);
  EXPECT_FALSE(receiver.Receive("N", 60'000));
  EXPECT_FALSE(receiver.HasMessage());

  receiver.Reset();
  ASSERT_TRUE(receiver.Receive("N", 60'000));
  EXPECT_EQ(Drain(receiver), (Messages{{'N', ""}}));
}

// A move letter left waiting when a connection ended is no part of the next one.
TEST(NetReceiver, ResetForgetsAWaitingMoveLetter) {
  NetReceiver receiver;
  ASSERT_TRUE(receiver.Receive("Z", 0));
  receiver.Reset();
  ASSERT_TRUE(receiver.Receive("3", 0));
  EXPECT_EQ(Drain(receiver), (Messages{{'3', ""}}));
}

}  // namespace
