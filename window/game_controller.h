// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game controller: the opponent mode, a human's board input, new games, the engine's
// start and stop, the analysis commands and the enabling of the controls while the engine
// works. All of it runs on the window's thread.
#pragma once

#include <QAction>
#include <cstdint>

#include "engine/services/move_computation.h"
#include "window/controller_view.h"

class GameController {
 public:
  explicit GameController(ControllerView& view);

  // Engine start and stop. While the window waits it serves the engine's reports.
  void StopAndWaitEngine();
  void StartEngine(int32_t command);
  bool Waiting() const { return waiting_ > 0; }

  void BoardOnClick(int column, int slot);
  void btnNumbersClick(int column);
  void NewGame(bool full);
  void btnNewClick() { NewGame(true); }
  void SetIdleControls(bool idle);

  // Start-up: the default mode entry, marked without the actions of choosing it.
  void RememberMode(QAction* entry) { markedMode_ = entry; }
  void miGegnerClick(QAction* entry);
  OpponentKind Mode() const { return OpponentMode; }
  QAction* MarkedMode() const { return markedMode_; }
  void btnSpSpClick();
  void miZiehenClick();
  void btnForceMoveClick();
  void btnCancelClick();

  void miTheoreticClick();
  void btnAllWinsClick();
  void miLoseClick(int tag);

  // "Tipp": the engine's column for the side to move, marked on the board (CmdHint).
  void miHintClick();
  // Whether a click into `column` would play a disc now (the board's faint disc).
  bool ClickWouldPlay(int column) const;

 private:
  OpponentKind KindOf(QAction* entry) const;
  bool EngineIdle();  // also without an engine

  ControllerView& view_;
  QAction* markedMode_ = nullptr;
  bool firstNewGame_ = true;
  int waiting_ = 0;
};
