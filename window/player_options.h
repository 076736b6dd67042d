// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What players expect beside the game itself: falling discs, sounds, the statistics of won,
// drawn and lost games, and giving up a game against the engine. Owns the sounds, the game
// results that count into the statistics, and the statistics dialog.
#pragma once

#include <QObject>
#include <functional>

#include "window/game_results.h"

class BoardView;
class ControllerView;
class GameController;
class SoundPlayer;
class StatisticsDialog;
struct MainMenus;

class PlayerOptions : public QObject {
 public:
  // `statistics` is the settings' part the results count into; `window` parents the dialog
  // and the sound player.
  PlayerOptions(const MainMenus& menus, BoardView& board, GameController& controller, ControllerView& view,
                GameStatistics& statistics, QWidget* window);

  void SetAnimation(bool on);
  void SetSound(bool on);
  // "Aufgeben": counts a loss against the engine and ends the game.
  void GiveUp();
  void ShowStatistics();
  // Once a game ended (the autosave's result character '+', '-' or '=').
  void GameEnded(char result);
  // A new game begins with the opponent and strength set at its first disc.
  void NewGame();
  // A disc was placed (MoveCount counts it already).
  void DiscPlaced();
  // The opponent, the strength (`level` when it is being chosen) or network play changed.
  void SetupChanged(int level = 0);
  // The statistics dialog's texts after a language switch.
  void ApplyTexts();

  GameResults& Results() { return results_; }
  std::function<void()> gaveUp;  // after a game was given up
  SoundPlayer& Sounds() { return *sounds_; }
  StatisticsDialog* StatisticsShown() const { return dialog_; }  // null until first shown

 private:
  void RefreshStatistics();
  GameSetup CurrentSetup(int level = 0) const;

  const MainMenus& menus_;
  BoardView& board_;
  GameController& controller_;
  ControllerView& view_;
  GameStatistics& statistics_;
  QWidget* window_;
  SoundPlayer* sounds_;
  GameResults results_;
  StatisticsDialog* dialog_ = nullptr;  // made at its first showing
};
