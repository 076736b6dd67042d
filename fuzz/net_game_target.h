// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The receiving program's game as the network messages act on it, for the harnesses of the
// message core and of the receiver, with a copy of its whole state to compare.
#pragma once

#include <cstring>
#include <string_view>

#include "engine/services/main_engine.h"
#include "fuzz/game_check.h"
#include "game/game_record.h"
#include "net/net_message.h"

namespace fuzz {

// The receiving program's game as the window runs it in network mode (two players, no
// engine): a dropped disc is refused after a four and in a full column.
class GameTarget : public NetMessageTarget {
 public:
  explicit GameTarget(GameRecord& game) : game_(game) {}
  void NewGame() override { ResetGameState(); }
  bool TakeBack() override {
    const int before = MainEngine.MoveCount;
    game_.TakeBack();
    return MainEngine.MoveCount != before;
  }
  bool Forward() override {
    const int before = MainEngine.MoveCount;
    game_.ReplayNextMove();
    return MainEngine.MoveCount != before;
  }
  bool DropDisc(int column) override {
    Require(column >= 1 && column <= 7, "a move outside the board reached the game");
    const int slot = DropSlot(column);
    if (MainEngine.GameOver || slot == 0) return false;
    game_.ApplyMove(column);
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
  Position position;  // the record of moves with it
  bool remoteToMove;

  static GameState Take(const GameTarget& target) { return {MainEngine, target.remoteToMove}; }
  void Restore(GameTarget& target) const {
    static_cast<Position&>(MainEngine) = position;
    target.remoteToMove = remoteToMove;
  }
  bool operator==(const GameState& o) const {
    return SameGame(position, o.position) &&
           std::memcmp(position.MoveRecord, o.position.MoveRecord, sizeof position.MoveRecord) == 0 &&
           remoteToMove == o.remoteToMove;
  }
};

}  // namespace fuzz
