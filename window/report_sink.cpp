// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/report_sink.h"

#include <QCoreApplication>
#include <QThread>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"
#include "window/board_view.h"
#include "window/game_controller.h"
#include "window/game_results.h"
#include "window/info_display.h"
#include "window/review_panel.h"

WindowReportSink::WindowReportSink(GameRecord& record, GameController& controller)
    : record_(record), controller_(controller) {}

template <typename Action>
void WindowReportSink::Run(Action action) {
  auto run = [this, &action] {
    ++depth_;
    action();
    --depth_;
  };
  if (QThread::currentThread() == thread())
    run();
  else
    QMetaObject::invokeMethod(this, run, Qt::BlockingQueuedConnection);
}

void WindowReportSink::Move(int column, int slot) {
  Run([&] {
    GameResults::Placing placing(*targets_.results, MoveSource::Engine);
    record_.ApplyMove(column);
  });
}
void WindowReportSink::ClearBoard() {
  Run([&] { controller_.NewGame(false); });
}
void WindowReportSink::NewGame() {
  Run([&] { controller_.StartNewGame(); });
}
void WindowReportSink::BusyCursor() {
  Run([&] { targets_.board->SetBoardCursor(Qt::WaitCursor); });
}
void WindowReportSink::IdleCursor() {
  Run([&] { targets_.board->SetBoardCursor(Qt::CrossCursor); });
}
void WindowReportSink::LockControls() {
  Run([&] { controller_.SetIdleControls(false); });
}
void WindowReportSink::UnlockControls() {
  Run([&] { controller_.SetIdleControls(true); });
}

void WindowReportSink::SearchInfo(const SearchInfoTexts& texts) {
  Run([&] {
    std::array<QString, InfoDisplay::RowCount> rows;
    for (int i = 0; i < InfoDisplay::RowCount; ++i) rows[i] = QString::fromStdString(texts[i]);
    targets_.info->ShowSearchInfo(rows);
  });
}

void WindowReportSink::InfoField(int field, const std::string& text) {
  Run([&] { targets_.info->ShowInfoField(field, QString::fromStdString(text)); });
}

void WindowReportSink::Status(const std::string& text) {
  Run([&] { targets_.status->SetStatusText(QString::fromStdString(text)); });
}

void WindowReportSink::SideStatus(const std::string& text) {
  Run([&] { targets_.status->SetStatusText2(QString::fromStdString(text)); });
}

void WindowReportSink::Hint(int column) {
  Run([&] { targets_.board->ShowHint(column); });
}
void WindowReportSink::ColumnLayout() {
  Run([&] { targets_.info->SetInfoLayout(true); });
}
void WindowReportSink::SearchLayout() {
  Run([&] { targets_.info->SetInfoLayout(false); });
}
void WindowReportSink::Review(const GameReview& review) {
  Run([&] { targets_.review->ShowReview(review); });
}

void WindowReportSink::ProcessEvents() {
  // Serves the blocking report the engine thread may be waiting on. Clicks and keys wait
  // until the engine is idle: a click served here would start its own wait, or a new
  // command, in the middle of this one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // A computation that was just starting may have cleared the stop after the window set
  // it; the stop holds for as long as the window waits.
  if (controller_.Waiting()) MainEngine.StopSearch.store(1, std::memory_order_relaxed);
}
