// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game controller: the opponent mode, a human's board input, new games, the engine's
// start and stop, the analysis commands and the enabling of the controls while the engine
// works. All of it runs on the window's thread.
#pragma once

#include <QAction>
#include <cstdint>

#include "engine/services/engine_options.h"
#include "engine/services/move_computation.h"
#include "window/controller_view.h"

enum class EngineCommandCode : int32_t;  // engine/services/engine_thread.h

class GameController {
 public:
  explicit GameController(ControllerView& view);

  // Engine start and stop. While the window waits it serves the engine's reports.
  void StopAndWaitEngine();
  void StartEngine(EngineCommandCode command);
  bool Waiting() const { return waiting_ > 0; }
  // The window changed the time per move or the level: a running match plays its next move
  // with them; any other command reads them when it next starts.
  void OptionsChanged();

  // A click on the board's cell: stops the engine, plays the human's disc into the column and
  // lets the engine answer. The column buttons and digit keys name only the column.
  void PlayHumanMove(int column, int slot);
  void DropInColumn(int column);
  // `full` is the user's new game; without it the engine clears the board inside its command.
  void NewGame(bool full);
  void StartNewGame() { NewGame(true); }
  void SetIdleControls(bool idle);

  // Start-up: the default mode entry, marked without the actions of choosing it.
  void RememberMode(QAction* entry) { markedMode_ = entry; }
  QAction* MarkedMode() const { return markedMode_; }
  void ChooseMode(QAction* entry);
  OpponentKind Mode() const { return Options.OpponentMode; }
  void SwitchToTwoPlayers();
  // "ziehen": a thinking engine plays its best move now; an idle one takes over the side to move.
  void ForceEngineMove();
  void CancelEngine();

  // The analysis commands: every column's value, the tool bar's search for all winning moves
  // and the menu's searches for a forced win or loss.
  void EvaluateAllMoves();
  void SearchAllWinningMoves();
  void StartWinSearch();
  void StartLossSearch();

  // "Tipp": the engine's column for the side to move, marked on the board (EngineCommandCode::Hint).
  void StartHint();
  // Whether a click into `column` would play a disc now (the board's faint disc).
  bool ClickWouldPlay(int column) const;

 private:
  OpponentKind KindOf(QAction* entry) const;
  bool EngineIdle();  // also without an engine
  void StartWinLossSearch(EngineCommandCode command);

  ControllerView& view_;
  QAction* markedMode_ = nullptr;
  bool firstNewGame_ = true;
  int waiting_ = 0;
};
