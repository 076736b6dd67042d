// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a finished game counts for the person at this window: the row of the statistics, the
// outcome, and the sound. Only games played here count: a disc placed by the player's click,
// by the engine's move report or by the network peer ends a game; a game that ends while
// moves are replayed or loaded, or in the engine's own match, does not. A game counts once,
// however often its end is taken back and played again. It counts in the row of the opponent
// and strength it began with; a game whose row changed before its end counts nowhere, so that
// a game won against a friend never shows as a win against the master.
#pragma once

#include <optional>

#include "engine/services/move_computation.h"
#include "settings/game_statistics.h"
#include "window/sound_player.h"

enum class MoveSource { None, Player, Engine, Remote };

struct CountedResult {
  StatisticsRow row;
  GameOutcome outcome;
  bool operator==(const CountedResult&) const = default;
};

// `result` as the autosave writes it: '+' yellow won, '-' red won, '=' a draw. `network` is
// set in network play, whatever the opponent mode says.
std::optional<CountedResult> JudgeResult(OpponentKind mode, bool network, int level, MoveSource lastMover, char result);

// The opponent as the statistics see it.
struct GameSetup {
  OpponentKind mode = OpponentKind::PlayerEngine;
  bool network = false;
  int level = 5;
};
// The row a game of `setup` counts in; none for the engine's own match. Who of the two moves
// first against the engine does not change the row.
std::optional<StatisticsRow> RowOf(const GameSetup& setup);

class GameResults {
 public:
  GameResults(GameStatistics& statistics, SoundPlayer& sounds) : statistics_(statistics), sounds_(sounds) {}

  // Who places the disc that is being applied now; None outside a placement.
  class Placing {
   public:
    Placing(GameResults& results, MoveSource source) : results_(results), saved_(results.mover_) {
      results.mover_ = source;
    }
    ~Placing() { results_.mover_ = saved_; }
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;

   private:
    GameResults& results_;
    MoveSource saved_;
  };
  MoveSource Mover() const { return mover_; }

  // The peer's move arrives through the same click as the player's own.
  void SetRemoteMoveArriving(bool arriving) { remoteArriving_ = arriving; }
  MoveSource ClickSource() const { return remoteArriving_ ? MoveSource::Remote : MoveSource::Player; }

  // A disc was placed: it lands with a sound when someone played it just now.
  void DiscPlaced();
  // The game ended with `result` ('+', '-', '='); counts it and sounds it.
  void GameEnded(char result, OpponentKind mode, bool network, int level);
  // "Aufgeben": a game against the engine that is still open ends as the player's loss.
  // False when there is nothing to give up.
  bool GiveUp(OpponentKind mode, bool network, int level, bool gameOver);
  void NewGame() {
    counted_ = false;
    start_.reset();
    setupChanged_ = false;
  }
  bool Counted() const { return counted_; }
  // The opponent, strength or network play now: before the game's first disc it is the
  // game's setup; later a different row means the game counts nowhere.
  void Observe(const GameSetup& now, bool gameBegun);
  bool SetupChanged() const { return setupChanged_; }

 private:
  void Count(const CountedResult& result);

  GameStatistics& statistics_;
  SoundPlayer& sounds_;
  MoveSource mover_ = MoveSource::None;
  bool remoteArriving_ = false;
  bool counted_ = false;
  std::optional<GameSetup> start_;  // the setup the game began with
  bool setupChanged_ = false;
};
