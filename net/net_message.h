// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of network play: one letter of kind, then its payload, sent as plain text
// without length or separator. Qt-free, so that the tests drive the parsing directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Longest payload a message may carry; anything longer is cut off.
constexpr std::size_t MaxNetPayload = 65535;

struct NetMessage {
  char kind = 0;  // 'T' chat, 'Z' move, 'N' new game, 'B' back, 'V' forward, 'C' change colour
  std::string payload;
  bool operator==(const NetMessage&) const = default;
};

// The messages in the bytes of one read. The stream has no separators, so a read that is
// exactly a run of complete messages ("Z3", "N", "B", "V", "C", and a chat "T..." that takes
// the rest) is split into them; any other read is one message, as a plain peer sends it.
// The payload of each is cut to MaxNetPayload.
std::vector<NetMessage> SplitNetMessages(std::string_view received);

// The messages of one read for a stream that goes on: as SplitNetMessages, except that a
// move letter "Z" ending a run of complete messages (or making up the whole read) is left
// out, its digit being still on the way.
struct SplitRead {
  std::vector<NetMessage> messages;
  bool endsInMoveLetter = false;
};
SplitRead SplitNetRead(std::string_view received);

// The most one read takes from the connection: one message of the longest payload. What a
// peer sends beyond it waits for the next read.
constexpr std::size_t MaxNetRead = 1 + MaxNetPayload;

// The messages of one read with every run of one repeated message shrunk to what it does:
// "N" repeated is one new game; "C" repeated is one change of colour or none (an even count);
// "B" or "V" repeated act at most as often as a game has moves; of "Z" repeated into one
// column only the first can come in turn, and one more stays to show that the rest are
// refused. Applying the result changes the game exactly as applying every message would, in
// bounded work.
std::vector<NetMessage> CollapseRuns(std::vector<NetMessage> messages);

// Why a peer's move was not played.
enum class MoveRefusal {
  OutOfTurn,    // this side was to move
  NotPlayable,  // a full column, or the game is over
};

// What a peer's messages act on: the receiving program's game and its right to move.
class NetMessageTarget {
 public:
  virtual ~NetMessageTarget() = default;
  virtual void NewGame() = 0;             // NewGame in its full form
  virtual bool TakeBack() = 0;            // the action of "Zug zurück"; true when a move went
  virtual bool Forward() = 0;             // the action of "Zug vor"; true when a move came back
  virtual bool DropDisc(int column) = 0;  // a click on the column button 1..7; true when played
  virtual void SetRemoteToMove(bool flag) = 0;
  virtual bool RemoteToMove() const = 0;
  virtual void ShowChatLine(std::string_view windows1252) = 0;
  virtual void RefuseMove(int column, MoveRefusal why) = 0;
};

// Applies one received message. "Z" is refused when this side is to move; otherwise it
// hands the move to this side and drops the disc, and a drop that is refused (a full column,
// a game over) leaves the move with the peer. A payload that is no column digit
// changes nothing. The turn follows the board on both sides: "N" leaves the move to its
// sender, and a "B" or "V" that changed the board passes the move on, as it did on the
// sender's side. Kinds outside the table are ignored.
void ApplyNetMessage(const NetMessage& message, NetMessageTarget& target);

// The column 1..7 of a move message's payload, which must be exactly one digit 0 to 6.
std::optional<int> MoveColumnOf(std::string_view payload);

// "Z" and the 0-based digit of `column` (1..7).
std::string MoveMessage(int column);

// "T" and the chat text (in the wire's Windows-1252 bytes), cut to MaxNetPayload.
std::string ChatMessage(std::string_view text);
