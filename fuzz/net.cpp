// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The network message splitter with the message handler, on a real game record. The input
// is a sequence of reads, each one length byte and that many bytes. After every read the
// game is consistent, and the read's collapsed runs did exactly what applying each of its
// messages would have done.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/net_game_target.h"

using fuzz::GameState;
using fuzz::GameTarget;
using fuzz::Require;

namespace {

void RequireSplitKeepsTheBytes(std::string_view read, const std::vector<NetMessage>& messages) {
  if (read.empty()) return Require(messages.empty(), "messages from nothing");
  if (messages.size() == 1)
    return Require(messages[0].kind == read[0] && messages[0].payload == read.substr(1, MaxNetPayload),
                   "one message that is not the read");
  std::string joined;
  for (const NetMessage& m : messages) joined += m.kind + m.payload;
  Require(joined == read, "split messages that are not the read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NullGameView view;
  GameRecord game(view);
  GameTarget target(game);
  ResetGameState();
  for (size_t at = 0; at < size;) {
    const size_t length = std::min<size_t>(data[at], size - at - 1);
    const std::string_view read(reinterpret_cast<const char*>(data) + at + 1, length);
    at += 1 + length;

    const std::vector<NetMessage> messages = SplitNetMessages(read);
    RequireSplitKeepsTheBytes(read, messages);
    const std::vector<NetMessage> collapsed = CollapseRuns(messages);
    Require(collapsed.size() <= messages.size(), "collapsing added messages");

    const GameState before = GameState::Take(target);
    for (const NetMessage& m : messages) ApplyNetMessage(m, target);
    fuzz::RequireConsistentGame();
    const GameState oneByOne = GameState::Take(target);
    before.Restore(target);
    for (const NetMessage& m : collapsed) ApplyNetMessage(m, target);
    fuzz::RequireConsistentGame();
    Require(GameState::Take(target) == oneByOne, "a collapsed read did not do what its messages do");
  }
  return 0;
}
