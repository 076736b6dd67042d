// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The live analysis board in the window: under its switch every open column shows its exact
// value above the board, recomputed whenever the game changes, and a field in the status bar
// says whether the values are final. The analysis threads exist only while the switch is on;
// off, nothing of it is drawn and nothing runs.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "engine/services/live_analysis.h"
#include "engine/solver/bitboard.h"

class QAction;
class QLabel;
class QStatusBar;
class LiveValueStrip;

class LiveBoard : public QObject {
  Q_OBJECT
 public:
  // `boardSwitch` turns the board on, `scoreSwitch` shows exact scores instead of the disc
  // numbers; `strip` lies above the board, hidden; the status field goes into `bar`.
  LiveBoard(QAction* boardSwitch, QAction* scoreSwitch, LiveValueStrip* strip, QStatusBar* bar, QObject* parent);
  ~LiveBoard() override;

  // The game on the board changed: a disc played, taken back or replayed, a new game. Called
  // while the engine is idle or waits for the window, the only moments the position may be
  // read; the analysis works on this copy and never on the engine's position.
  void GameChanged();
  // Ends the analysis threads for good: before the engine and its databases go.
  void Stop();

  bool On() const;
  bool Analysing() const { return analysis_ != nullptr; }
  const LiveValueStrip* Strip() const { return strip_; }
  QLabel* StatusField() const { return status_; }
  // The status field in the current language.
  void ApplyTexts();

 signals:
  // The strip above the board was shown or hidden: the window makes room for it.
  void stripToggled();

 private:
  void SetOn(bool on);
  void Analyse();
  void Received(const LiveColumnValue& value);

  QAction* boardSwitch_;
  QAction* scoreSwitch_;
  LiveValueStrip* strip_;
  QLabel* status_;
  std::unique_ptr<LiveAnalysis> analysis_;
  solver::Bitboard position_;  // the game as it stood at its last change
  uint64_t generation_ = 0;
  bool stopped_ = false;
};
