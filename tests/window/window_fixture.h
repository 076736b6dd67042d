// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a scripted engine move that thinks as long as it is told
// (or until it is stopped) and then plays the first column with room in a fixed order, and
// a main window that uses it.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/position.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"
#include "engine/services/reports.h"
#include "game/game_record.h"
#include "window/first_start_language.h"
#include "window/main_window.h"

namespace scripted {

inline std::atomic<int> ThinkMs{20};  // negative: think until stopped
inline std::atomic<int> Starts{0};    // computations begun
inline std::atomic<int> Thinking{0};  // a computation is thinking now
inline int ColumnOrder[7] = {1, 2, 3, 4, 5, 6, 7};

// Runs on the engine thread as ComputeMove does: locks the controls, thinks, and plays its
// move through ReportMove unless it was stopped without "ziehen".
inline ComputedMove ComputeMove(const EngineOptions&) {
  ++Starts;
  if (MainEngine.GameOver || MainEngine.MoveCount == MaxMoves) return {};
  MainEngine.StopSearch = 1;
  ReportBusyCursor();
  Flags.EngineBusy = 1;
  ReportLockControls();
  MainEngine.StopSearch = 0;
  Thinking = 1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ThinkMs.load());
  while (!MainEngine.StopSearch && (ThinkMs < 0 || std::chrono::steady_clock::now() < until))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Thinking = 0;
  if (!MainEngine.StopSearch || Flags.MoveNow) {
    for (int column : ColumnOrder) {
      const int slot = DropSlot(column);
      if (slot == 0) continue;
      ReportMove(column, slot);
      break;
    }
  }
  Flags.MoveNow = 0;
  ReportIdleCursor();
  ReportUnlockControls();
  Flags.EngineBusy = 0;
  return {};
}

}  // namespace scripted

// A shown main window whose engine runs the scripted move; `thinkMs` < 0 thinks until stopped.
inline std::unique_ptr<Tmainform> MakeWindow(int thinkMs = 20) {
  scripted::ThinkMs = thinkMs;
  scripted::Starts = 0;
  for (int i = 0; i < 7; ++i) scripted::ColumnOrder[i] = i + 1;
  Options.TimePerMove = 1000;
  Options.InfiniteTime = false;
  // A first run on a German machine: the program's default language, whatever the test
  // machine speaks.
  SystemLanguages = [] { return QStringList{"de-DE"}; };
  // Every window starts as on a first run: no settings left over from an earlier test.
  QFile::remove(QCoreApplication::applicationDirPath() + "/" +
                QString::fromStdString(
                    SettingsFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString())));
  auto window = std::make_unique<Tmainform>();
  window->engine->ComputeMoveFunction = scripted::ComputeMove;
  window->engine->MatchPauseMs = 50;
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window did not become active");
  window->menus.miSaveOnExit->setChecked(false);  // and leaves none behind for the next
  return window;
}

inline void ClickCell(Tmainform& w, int column, int slot) {
  QTest::mouseClick(w.board->Cell(column, slot), Qt::LeftButton);
}

inline void TypeKey(Tmainform& w, char key) { QTest::keyClick(w.edtFocus, key); }

// Waits until the engine thread has gone idle (serving its reports meanwhile).
inline bool WaitEngineIdle(Tmainform& w, int timeoutMs = 5000) { return w.engine->WaitUntilIdle(timeoutMs); }

inline std::string RecordText() {
  std::string text;
  for (int i = 0; i < MainEngine.MoveRecordLength(); ++i) text += char('0' + MainEngine.MoveRecord[i].column);
  return text;
}
