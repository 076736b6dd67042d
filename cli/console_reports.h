// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's report sink: reports run inline on the engine thread while the main thread
// waits for the command. Moves go through the game record as in the window; the texts of
// the information display and the status bar are kept for whoever prints them.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/services/reports.h"
#include "game/game_record.h"

class ConsoleReports : public ReportSink, public NullGameView {
 public:
  ConsoleReports() : record_(*this) {}

  void Move(int column, int slot) override;
  void ClearBoard() override;
  void NewGame() override;
  void SearchInfo(const SearchInfoTexts& texts) override;
  void Status(const std::string& text) override;
  void InfoField(int field, const std::string& text) override {
    if (field >= 1 && field <= 7) infoFields[field - 1] = text;
  }

  bool IsEngineMatchMode() const override { return matchMode; }

  // In the match mode ApplyMove lets the engine's match loop go on after each move.
  bool matchMode = false;
  // Called after each move that ends a game (four in a row or a full board), before the
  // engine goes on: `moves` are the game's columns, `result` '+' yellow won, '-' red won,
  // '=' drawn.
  std::function<void(const std::string& moves, char result)> onGameEnd;

  std::string moves;  // the columns played since the last new game
  SearchInfoTexts searchInfo;
  SearchInfoTexts infoFields;  // the single fields, such as the column texts of an evaluation
  std::string status;

  // For the progress line, read by the waiting thread: the depth the engine reported last,
  // and the number of cleared boards (each attempt of a random opening clears one).
  std::atomic<int> depth{0};
  std::atomic<int> attempts{0};

 private:
  GameRecord record_;
};
