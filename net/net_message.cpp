#include "net_message.h"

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

}  // namespace

std::vector<NetMessage> SplitNetMessages(std::string_view received) {
  std::vector<NetMessage> messages;
  if (received.empty()) return messages;
  std::string_view rest = received;
  while (!rest.empty()) {
    const std::size_t length = CompleteMessageLength(rest);
    if (length == 0) return {Make(received[0], received.substr(1))};
    messages.push_back(Make(rest[0], rest.substr(1, length - 1)));
    rest.remove_prefix(length);
  }
  return messages;
}

std::optional<int> MoveColumnOf(std::string_view payload) {
  if (payload.size() != 1 || !IsMoveDigit(payload[0])) return std::nullopt;
  return payload[0] - '0' + 1;
}

std::string MoveMessage(int column) { return std::string{'Z', static_cast<char>('0' + column - 1)}; }

std::string ChatMessage(std::string_view text) { return "T" + std::string(text.substr(0, MaxNetPayload)); }
