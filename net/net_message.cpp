// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/net_message.h"

#include <algorithm>

namespace {

bool IsMoveDigit(char c) { return c >= '0' && c <= '6'; }

NetMessage Make(char kind, std::string_view payload) {
  return NetMessage{kind, std::string(payload.substr(0, MaxNetPayload))};
}

// The length of the complete message at the front of `text`, 0 when none starts there.
std::size_t CompleteMessageLength(std::string_view text) {
  switch (text[0]) {
    case 'Z':
      return text.size() >= 2 && IsMoveDigit(text[1]) ? 2 : 0;
    case 'N':
    case 'B':
    case 'V':
    case 'C':
      return 1;
    case 'T':
      return text.size();
    default:
      return 0;
  }
}

// Appends the messages of `text` to `messages`; false when `text` is no run of complete
// messages (what was appended then is to be dropped).
bool SplitComplete(std::string_view text, std::vector<NetMessage>& messages) {
  while (!text.empty()) {
    const std::size_t length = CompleteMessageLength(text);
    if (length == 0) return false;
    messages.push_back(Make(text[0], text.substr(1, length - 1)));
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

std::vector<NetMessage> SplitNetMessages(std::string_view received) {
  std::vector<NetMessage> messages;
  if (received.empty() || SplitComplete(received, messages)) return messages;
  return {Make(received[0], received.substr(1))};
}

SplitRead SplitNetRead(std::string_view received) {
  if (!received.empty() && received.back() == 'Z') {
    SplitRead split{{}, true};
    // Inside a chat text the letter is just a letter.
    if (SplitComplete(received.substr(0, received.size() - 1), split.messages) &&
        (split.messages.empty() || split.messages.back().kind != 'T'))
      return split;
  }
  return SplitRead{SplitNetMessages(received), false};
}

std::vector<NetMessage> CollapseRuns(std::vector<NetMessage> messages) {
  std::vector<NetMessage> collapsed;
  for (std::size_t start = 0; start < messages.size();) {
    std::size_t end = start + 1;
    while (end < messages.size() && messages[end] == messages[start]) ++end;
    const std::size_t count = end - start;
    std::size_t keep = count;
    switch (messages[start].kind) {
      case 'N':
        keep = 1;
        break;
      case 'C':
        keep = count % 2;
        break;
      case 'B':
      case 'V':
        keep = std::min<std::size_t>(count, 42);
        break;
      case 'Z':
        // Only the first can be the peer's turn; one more shows the refusal of the rest.
        keep = std::min<std::size_t>(count, 2);
        break;
      default:
        break;
    }
    for (std::size_t i = 0; i < keep; ++i) collapsed.push_back(messages[start]);
    start = end;
  }
  return collapsed;
}

void ApplyNetMessage(const NetMessage& message, NetMessageTarget& target) {
  switch (message.kind) {
    case 'T':
      target.ShowChatLine(message.payload);
      break;
    case 'Z':
      if (const std::optional<int> column = MoveColumnOf(message.payload)) {
        if (!target.RemoteToMove()) {
          target.RefuseMove(*column, MoveRefusal::OutOfTurn);
          break;
        }
        // The drop is a click of this side, which only counts while this side is to move; a
        // refused drop gives the turn back to the peer, whose move it still is.
        target.SetRemoteToMove(false);
        if (!target.DropDisc(*column)) {
          target.SetRemoteToMove(true);
          target.RefuseMove(*column, MoveRefusal::NotPlayable);
        }
      }
      break;
    // The sender of these has set its own turn; the receiver sets the one that matches, so
    // that exactly one side may move.
    case 'N':
      target.NewGame();
      target.SetRemoteToMove(true);  // whoever starts a new game moves first
      break;
    case 'B':
      if (target.TakeBack()) target.SetRemoteToMove(!target.RemoteToMove());
      break;
    case 'V':
      if (target.Forward()) target.SetRemoteToMove(!target.RemoteToMove());
      break;
    case 'C':
      target.SetRemoteToMove(!target.RemoteToMove());
      break;
    default:
      break;
  }
}

std::optional<int> MoveColumnOf(std::string_view payload) {
  if (payload.size() != 1 || !IsMoveDigit(payload[0])) return std::nullopt;
  return payload[0] - '0' + 1;
}

std::string MoveMessage(int column) { return std::string{'Z', static_cast<char>('0' + column - 1)}; }

std::string ChatMessage(std::string_view text) { return "T" + std::string(text.substr(0, MaxNetPayload)); }
