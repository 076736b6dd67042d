// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver the window reads its connection through, fed a stream cut into reads of any
// size at any time, and the game its messages act on. The input is a sequence of reads, each
// a byte of elapsed time (in steps of 50 ms), a length byte and that many bytes.
//  - The receiver keeps at most one read's messages and no more than a peer may send; a peer
//    it has dropped stays dropped.
//  - After every read the game is consistent.
//  - A stream of complete moves, new games, take-backs, replays and colour changes within
//    the allowance leaves the game as the same stream read at once does, wherever TCP cut
//    it: no move is lost between its letter and its digit.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/net_game_target.h"
#include "net/net_receiver.h"

using fuzz::GameState;
using fuzz::GameTarget;
using fuzz::Require;

namespace {

struct Read {
  std::int64_t atMs;
  std::string_view bytes;
};

// Reads through the receiver as the window does: a read only when all before it is applied.
// False when the receiver dropped the peer.
bool Play(const std::vector<Read>& reads, GameTarget& target) {
  NetReceiver receiver;
  bool dropped = false;
  for (const Read& read : reads) {
    const bool taken = receiver.Receive(read.bytes, read.atMs);
    Require(!dropped || !taken, "a dropped peer was heard again");
    dropped = dropped || !taken;
    Require(receiver.Pending() <= read.bytes.size() + 1, "more messages than the read brought");
    Require(receiver.Pending() <= PeerAllowance::MessageBurst, "more messages kept than a peer may send");
    while (receiver.HasMessage()) ApplyNetMessage(receiver.Next(), target);
    fuzz::RequireConsistentGame();
  }
  return !dropped;
}

// A stream that any cut must leave as it is: complete messages of the table but chat, and no
// more of them than a peer may send at once.
bool IsCompleteWithoutChat(std::string_view stream) {
  std::size_t messages = 0;
  for (std::size_t at = 0; at < stream.size(); ++messages) {
    const char kind = stream[at];
    if (kind == 'Z' && at + 1 < stream.size() && stream[at + 1] >= '0' && stream[at + 1] <= '6')
      at += 2;
    else if (kind == 'N' || kind == 'B' || kind == 'V' || kind == 'C')
      at += 1;
    else
      return false;
  }
  return messages <= PeerAllowance::MessageBurst;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<Read> reads;
  std::string stream;
  std::int64_t nowMs = 0;
  for (size_t at = 0; at + 1 < size;) {
    nowMs += std::int64_t{data[at]} * 50;
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    reads.push_back({nowMs, std::string_view(reinterpret_cast<const char*>(data) + at + 2, length)});
    stream.append(reads.back().bytes);
    at += 2 + length;
  }

  NullGameView view;
  GameRecord game(view);
  GameTarget target(game);
  ResetGameState();
  target.remoteToMove = true;  // the peer opens, as a connecting program does
  const GameState start = GameState::Take(target);
  const bool kept = Play(reads, target);
  if (!kept || !IsCompleteWithoutChat(stream)) return 0;

  const GameState cut = GameState::Take(target);
  start.Restore(target);
  Require(Play({{0, stream}}, target), "a stream within the allowance dropped in one read");
  Require(GameState::Take(target) == cut, "a cut in the stream changed what it did");
  return 0;
}
