// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers for the engine: set the shared position from a move string, and a report
// sink that records what the engine tells the window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/reports.h"

// Plays the game from the empty board (column digits) into a position, the program's game
// unless told otherwise, as the window would: Board, FreeCells, MoveCount, SideToMove and the
// three keys.
inline void SetPosition(const std::string& moves, Position& position = MainEngine) {
  position.ResetPosition();
  for (char ch : moves) {
    const int column = ch - '0';
    const int slot = position.FreeCells[column];
    position.Cell(column, slot) = position.ColourToMove();
    position.UpdateHashKeys(column, slot, position.ColourToMove());
    position.FreeCells[column] = slot - 1;
    ++position.MoveCount;
    position.SideToMove = !position.SideToMove;
  }
}

// Everything the engine must hand back unchanged.
struct PositionSnapshot {
  std::array<int32_t, BoardSize> board{};
  std::array<int32_t, 9> freeCells{};
  uint32_t indexKey = 0, key = 0, mirrorKey = 0;
  uint16_t moveCount = 0;

  static PositionSnapshot Take(const Position& p = MainEngine) {
    PositionSnapshot s;
    std::copy(std::begin(p.Board), std::end(p.Board), s.board.begin());
    std::copy(std::begin(p.FreeCells), std::end(p.FreeCells), s.freeCells.begin());
    s.indexKey = p.HashIndexKey, s.key = p.HashKey, s.mirrorKey = p.MirrorHashKey, s.moveCount = p.MoveCount;
    return s;
  }
  bool operator==(const PositionSnapshot&) const = default;
};

// Records the reports; `onSearchInfo` runs inside each information-line report, where the
// window could set StopSearch or MoveNow. With `playMoves` the sink plays the reported move
// the way the window's ApplyMove does (Position::PlayDisc).
class RecordingSink : public ReportSink {
 public:
  struct MoveReport {
    int column, slot;
  };
  std::vector<MoveReport> moves;
  std::vector<SearchInfoTexts> searchInfos;
  std::vector<std::string> statuses, sideStatuses;
  int locks = 0, unlocks = 0, busyCursors = 0, idleCursors = 0;
  bool playMoves = false;
  std::function<void(const SearchInfoTexts&)> onSearchInfo;

  void Move(int column, int slot) override {
    moves.push_back({column, slot});
    if (playMoves) MainEngine.PlayDisc(column);
  }
  void ClearBoard() override {}
  void NewGame() override {}
  void BusyCursor() override { ++busyCursors; }
  void IdleCursor() override { ++idleCursors; }
  void LockControls() override { ++locks; }
  void UnlockControls() override { ++unlocks; }
  void SearchInfo(const SearchInfoTexts& texts) override {
    searchInfos.push_back(texts);
    if (onSearchInfo) onSearchInfo(texts);
  }
  void Status(const std::string& text) override { statuses.push_back(text); }
  void SideStatus(const std::string& text) override { sideStatuses.push_back(text); }
};
