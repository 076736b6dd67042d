// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What arrives from the peer, read by read, on its way to the game. The window's sockets
// and the fuzzing harness feed it alike, so whatever the harness finds holds for the window.
// Qt-free.
//
// The stream has no separators, and TCP may cut it anywhere. A read is split as
// SplitNetMessages does, with one repair: a move letter that ends a read waits for its
// digit in the next one, so a move is never lost to a cut between its two bytes. A chat
// text still takes the whole of its read: where it ends is not on the wire.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "net/net_message.h"
#include "net/peer_allowance.h"

class NetReceiver {
 public:
  // Takes the bytes of one read (at most MaxNetRead) at `nowMs` on a steady clock. False
  // when the peer has now sent more than any game needs: nothing of this read is kept, and
  // every later read is refused as well until Reset.
  bool Receive(std::string_view bytes, std::int64_t nowMs);

  bool HasMessage() const { return !inbox_.empty(); }
  NetMessage Next();
  // Messages taken and not handed out yet; never more than one read's, and within the
  // allowance.
  std::size_t Pending() const { return inbox_.size(); }

  // Forgets what a connection left: for the next one.
  void Reset();

 private:
  std::deque<NetMessage> inbox_;
  PeerAllowance allowance_;
  bool moveLetterWaiting_ = false;
};
