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

// The column 1..7 of a move message's payload, which must be exactly one digit 0 to 6.
std::optional<int> MoveColumnOf(std::string_view payload);

// "Z" and the 0-based digit of `column` (1..7).
std::string MoveMessage(int column);

// "T" and the chat text (in the wire's Windows-1252 bytes), cut to MaxNetPayload.
std::string ChatMessage(std::string_view text);
