// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the board: the one operation through which every disc enters the game
// (ApplyMove), win detection, and walking backwards and forwards through the MoveRecord.
// Qt-free, so that the command-line shell and the tests drive it without a window; the
// window implements GameView.
#pragma once

#include <string>
#include <vector>

#include "engine/core/move_record.h"

// How the last-move marker is drawn: after a new move, or on the previous move after a take back.
enum class MarkMode { NewMove, TakeBack };

// The two record walks whose menu entries the window may disable (during the win blink).
enum class RecordAction { Back, Forward };

// Everything the game record asks of the window, the engine and the network, in the
// order the game record calls it. The Qt window implements it; NullGameView ignores it all.
class GameView {
 public:
  virtual ~GameView() = default;

  // Board view.
  virtual void ShowCell(int column, int slot, int colour) = 0;  // colour 0 shows the cell empty
  virtual void ShowSideToMove(int colour) = 0;
  virtual void MarkLastMove(int column, int slot, MarkMode mode) = 0;
  virtual void ClearLastMove() = 0;              // no cell carries the marker
  virtual void SetBlinkPicture(int colour) = 0;  // the disc picture the win blink alternates with
  virtual void StartWinBlink() = 0;              // also returns the board pointer to the default arrow
  virtual void RestoreKeyFocus() = 0;

  // Information display.
  virtual void ClearSearchInfo() = 0;

  // Position files: appends the record and its result character ('+', '-', '=').
  virtual void AppendAutosave(char result) = 0;

  // Engine and controller.
  virtual void StopAndWaitEngine() = 0;
  virtual bool IsEngineMatchMode() const = 0;  // opponent mode "R&echner - Rechner"

  // Network play: sends `text` ("B" take back, "V" forward) when a network game runs.
  virtual void SendIfNetworkGame(const std::string& text, bool turnFlag) = 0;
  virtual bool RemoteToMove() const = 0;

  // Window: a disabled menu entry's click action does nothing.
  virtual bool IsActionEnabled(RecordAction action) const = 0;
  virtual void ProcessEvents() = 0;
};

class NullGameView : public GameView {
 public:
  void ShowCell(int, int, int) override {}
  void ShowSideToMove(int) override {}
  void MarkLastMove(int, int, MarkMode) override {}
  void ClearLastMove() override {}
  void SetBlinkPicture(int) override {}
  void StartWinBlink() override {}
  void RestoreKeyFocus() override {}
  void ClearSearchInfo() override {}
  void AppendAutosave(char) override {}
  void StopAndWaitEngine() override {}
  bool IsEngineMatchMode() const override { return false; }
  void SendIfNetworkGame(const std::string&, bool) override {}
  bool RemoteToMove() const override { return false; }
  bool IsActionEnabled(RecordAction) const override { return true; }
  void ProcessEvents() override {}
};

// The shared state of a new game without any view: empty board, start keys, empty record,
// yellow to move, fresh search tables. The window's NewGame adds its view and engine steps.
void ResetGameState();

// The slot where a disc dropped into `column` comes to rest, 0 when the column is full.
int DropSlot(int column);

class GameRecord {
 public:
  explicit GameRecord(GameView& view) : view_(view) {}

  // Plays one disc of the side to move into `column` (Position::PlayDisc: board, bits, free
  // cells, keys, record in step) and shows it. Refused (apart from setting StopSearch) when
  // the game is over or the column full. Returns the slot, 0 when refused.
  int ApplyMove(int column);

  // Refills WinningCells with every cell of every line of four of `colour`; true when any.
  bool FindWinningCells(int colour);

  // "Zug zurück": takes the last move back; it stays in the record as the RedoTail's first entry.
  void TakeBack();
  // "Zug vor": replays the next move of the RedoTail.
  void ReplayNextMove();
  // "erster Zug" / "letzter Zug": up to 42 steps back or forward, each while its control is
  // enabled.
  void GoToFirstMove() { StepThrough(RecordAction::Back); }
  void GoToLastMove() { StepThrough(RecordAction::Forward); }

  // Sorted distinct two-digit codes, column digit first ("46" = column 4, slot 6).
  const std::vector<std::string>& WinningCells() const { return winningCells_; }

 private:
  void StepThrough(RecordAction action);
  void AddWinningCell(int column, int slot);

  GameView& view_;
  std::vector<std::string> winningCells_;
};
