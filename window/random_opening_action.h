// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "neu mit &3 HZ": asks the dialog, starts a new game and opens it with random
// plies of the wanted outcome; one ply is chosen here, more by the engine's random-opening
// command. Afterwards the engine makes no move by itself: the human plays the side to move.
#pragma once

#include <QString>
#include <functional>
#include <random>

class GameRecord;
class TfrmRandomMoves;

// What the action asks of the window and the engine thread.
class RandomOpeningHost {
 public:
  virtual ~RandomOpeningHost() = default;
  virtual void NewGameFull() = 0;  // the click action of "Neues Spiel"
  // Stores RandomCount and RandomWanted in the engine thread object and starts the
  // random-opening command.
  virtual void StartRandomOpening(int randomCount, int randomWanted) = 0;
};

class RandomOpening {
 public:
  RandomOpening(RandomOpeningHost& host, GameRecord& game, TfrmRandomMoves& dialog);

  // Shows the dialog modally; replaceable so that tests can answer it.
  void SetShowDialog(std::function<bool()> show) { showDialog_ = std::move(show); }

  // `caption` is the current caption of the menu entry "neu mit &3 HZ".
  void AskAndStart(const QString& caption);

 private:
  RandomOpeningHost& host_;
  GameRecord& game_;
  TfrmRandomMoves& dialog_;
  std::function<bool()> showDialog_;
  std::mt19937 random_;
};
