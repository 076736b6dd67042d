// The network message splitter with the message handler, on a real game record. The input
// is a sequence of reads, each one length byte and that many bytes. After every read the
// game is consistent, and the read's collapsed runs did exactly what applying each of its
// messages would have done.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/game_check.h"
#include "game/game_record.h"
#include "net/net_message.h"

using fuzz::Require;

namespace {

// The receiving program's game as the window runs it in network mode (two players, no
// engine): a dropped disc is refused after a four and in a full column.
class GameTarget : public NetMessageTarget {
 public:
  explicit GameTarget(GameRecord& game) : game_(game) {}
  void NewGame() override { ResetGameState(); }
  bool TakeBack() override {
    const int before = MoveCount;
    game_.miBackClick();
    return MoveCount != before;
  }
  bool Forward() override {
    const int before = MoveCount;
    game_.btnForClick();
    return MoveCount != before;
  }
  bool DropDisc(int column) override {
    Require(column >= 1 && column <= 7, "a move outside the board reached the game");
    const int slot = DropSlot(column);
    if (GameOver || slot == 0) return false;
    UpdateHashKeys(column, slot, ColourToMove());
    game_.ApplyMove(column, slot);
    return true;
  }
  void RefuseMove(int column, MoveRefusal) override {
    Require(column >= 1 && column <= 7, "a refused move outside the board");
  }
  void SetRemoteToMove(bool flag) override { remoteToMove = flag; }
  bool RemoteToMove() const override { return remoteToMove; }
  void ShowChatLine(std::string_view text) override {
    Require(text.size() <= MaxNetPayload, "a chat line beyond the payload limit");
  }
  bool remoteToMove = false;

 private:
  GameRecord& game_;
};

struct GameState {
  fuzz::PositionCopy position;
  MoveRecordEntry record[MaxMoves];
  bool remoteToMove;

  static GameState Take(const GameTarget& target) {
    GameState s{fuzz::PositionCopy::Take(), {}, target.remoteToMove};
    std::memcpy(s.record, MoveRecord, sizeof MoveRecord);
    return s;
  }
  void Restore(GameTarget& target) const {
    position.Restore();
    std::memcpy(MoveRecord, record, sizeof MoveRecord);
    target.remoteToMove = remoteToMove;
  }
  bool operator==(const GameState& o) const {
    return position == o.position && std::memcmp(record, o.record, sizeof record) == 0 && remoteToMove == o.remoteToMove;
  }
};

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
