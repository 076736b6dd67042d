// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's report sink: the engine thread calls it, and each report runs on the window's
// thread while the engine thread waits for it to finish.
#pragma once

#include <QObject>

#include "engine/services/reports.h"

class BoardView;
class GameController;
class GameRecord;
class GameResults;
class InfoDisplay;
class ReviewPanel;
class StatusFields;

// The window's parts the reports draw into; built after the engine thread that reports.
struct ReportTargets {
  BoardView* board = nullptr;
  InfoDisplay* info = nullptr;
  StatusFields* status = nullptr;
  ReviewPanel* review = nullptr;
  GameResults* results = nullptr;  // the engine's discs count for the statistics
};

class WindowReportSink : public QObject, public ReportSink {
  Q_OBJECT
 public:
  WindowReportSink(GameRecord& record, GameController& controller);
  // Before the engine's first command.
  void Attach(const ReportTargets& targets) { targets_ = targets; }

  void Move(int column, int slot) override;
  void ClearBoard() override;
  void NewGame() override;
  void BusyCursor() override;
  void IdleCursor() override;
  void LockControls() override;
  void UnlockControls() override;
  void SearchInfo(const SearchInfoTexts& texts) override;
  void InfoField(int field, const std::string& text) override;
  void Status(const std::string& text) override;
  void SideStatus(const std::string& text) override;
  void Hint(int column) override;
  void ColumnLayout() override;
  void SearchLayout() override;
  void Review(const GameReview& review) override;
  void ProcessEvents() override;

  // True while a report runs on the window's thread: the engine thread is waiting for it.
  bool InReport() const { return depth_ > 0; }

 private:
  template <typename Action>
  void Run(Action action);

  GameRecord& record_;
  GameController& controller_;
  ReportTargets targets_;
  int depth_ = 0;
};
