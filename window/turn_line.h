// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays whom, in words: the line under the board ("Your move (Yellow)", "Korbalt thinks
// (Red)", "You won"). It is a presentation of the opponent mode, the colour the person at the
// window plays and the side to move; the game controller does not know it.
//
// Against the engine the player's colour is not fixed: a click plays for the side to move,
// also while the engine thinks for it, and a take-back can leave the engine's colour to move.
// So the colour follows what happened: the colour of the player's last disc, the other one of
// the side the engine computes for, the side to move after a walk through the record. When it
// changes the line says so once ("You now play Red").
#pragma once

#include <QString>

#include "engine/services/move_computation.h"

// Everything the line is made of, at one moment.
struct TurnSituation {
  OpponentKind mode = OpponentKind::PlayerEngine;
  bool network = false;
  bool remoteToMove = false;  // network play: the peer's turn
  int sideToMove = 1;         // Yellow +1, Red -1
  int playerColour = 1;       // against the engine or the peer
  bool engineThinking = false;
  bool won = false;    // four in a row (or given up): `winner` won
  bool drawn = false;  // the board full without four
  int winner = 0;
  int announcedColour = 0;  // the player's new colour to announce, 0 none
};

// The line in the current language (the texts "_turn...", "_result...", "_colourchange").
QString TurnLineText(const TurnSituation& situation);

// The player's colour against the engine as events change it.
class PlayerColour {
 public:
  // A new game: the player has yellow, or red when the engine opens.
  void NewGame(OpponentKind mode);
  // A game in which the player's colour is known otherwise (network play).
  void Reset(int colour);
  // The player's own disc of `colour`.
  void Played(int colour);
  // The engine begins to compute the move of `sideToMove`: the player has the other colour.
  void EngineComputes(int sideToMove);
  // A move taken back or replayed, or another mode chosen, with the engine idle: the next
  // click plays the side to move. Network play: the colour this side plays now.
  void ClickPlaysNext(int sideToMove);

  int Colour() const { return colour_; }
  // The colour to announce; 0 once the player has played with it.
  int Announced() const { return announced_; }

 private:
  void Become(int colour);
  int colour_ = 1;
  int announced_ = 0;
};
