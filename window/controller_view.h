// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game controller asks of the main window. The controller decides; the window
// draws and enables. Kept narrow so that the controller runs against a small fake in tests.
#pragma once

#include <string>

#include "engine/services/move_computation.h"

class QAction;
class cKorbalt;

class ControllerView {
 public:
  virtual ~ControllerView() = default;

  // The engine thread object; null before start-up and after shut-down.
  virtual cKorbalt* Engine() = 0;
  // True while a report of the engine runs on the window's thread (the engine waits for it).
  virtual bool InEngineReport() const = 0;

  // The human's disc into the game record, counted as a click for the statistics.
  virtual void PlayHumanDisc(int column, int slot) = 0;
  virtual bool WinBlinking() const = 0;
  virtual void RestoreKeyFocus() = 0;

  // A new game, in this order: ClearGame before the position is reset; ClearSearchInfo and
  // ShowBoardIdle only for a new game the user asked for (not the engine's cleared board);
  // ShowNewBoard once the position is empty.
  virtual void ClearGame() = 0;  // last-move marker, review list, the game's statistics
  virtual void ClearSearchInfo() = 0;
  virtual void ShowBoardIdle() = 0;  // the cross cursor, no win blink
  virtual void ShowNewBoard() = 0;   // yellow to move and every cell drawn

  // The commands that need an idle engine, enabled or not; Cancel the other way round.
  virtual void SetIdleControls(bool idle) = 0;

  // Opponent modes: the menu entry of each, and what the window shows of the chosen one.
  virtual QAction* ModeEntry(OpponentKind kind) const = 0;
  virtual void ShowMode(OpponentKind kind) = 0;

  // Network play.
  virtual bool NetworkModeOn() const = 0;
  virtual bool RemoteToMove() const = 0;  // the peer's turn
  virtual void SendIfNetworkGame(const std::string& text, bool turnFlag) = 0;
  virtual void ToggleNetworkPlay() = 0;
};
