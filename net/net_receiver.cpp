// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/net_receiver.h"

#include <vector>

bool NetReceiver::Receive(std::string_view bytes, std::int64_t nowMs) {
  if (allowance_.Exhausted()) return false;
  if (bytes.empty()) return true;  // a waiting move letter waits on
  const std::size_t received = bytes.size();
  std::vector<NetMessage> messages;
  if (moveLetterWaiting_) {
    moveLetterWaiting_ = false;
    // A letter followed by no digit was a bad move message of its own, which changes nothing.
    if (MoveColumnOf(bytes.substr(0, 1))) {
      messages.push_back(NetMessage{'Z', std::string(bytes.substr(0, 1))});
      bytes.remove_prefix(1);
    }
  }
  SplitRead split = SplitNetRead(bytes);
  moveLetterWaiting_ = split.endsInMoveLetter;
  messages.insert(messages.end(), split.messages.begin(), split.messages.end());
  if (!allowance_.Spend(received, messages.size(), nowMs)) {
    inbox_.clear();
    moveLetterWaiting_ = false;
    return false;
  }
  for (NetMessage& message : CollapseRuns(std::move(messages))) inbox_.push_back(std::move(message));
  return true;
}

NetMessage NetReceiver::Next() {
  NetMessage message = std::move(inbox_.front());
  inbox_.pop_front();
  return message;
}

void NetReceiver::Reset() {
  inbox_.clear();
  allowance_.Reset();
  moveLetterWaiting_ = false;
}
