// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/game_results.h"

// Decides how a finished or given-up game enters the statistics and which sound goes with it.
// Observe keeps the setup a game began with and notes when a later one belongs to another row.
// GameEnded has JudgeResult turn that first setup, the last mover and the result character into a
// row and an outcome, and Count lets at most one entry through while counted_ is set.
std::optional<CountedResult> JudgeResult(OpponentKind mode, bool network, int level, MoveSource lastMover,
                                         char result) {
  // Without a known last mover nobody can be credited with the result.
  if (lastMover == MoveSource::None) return std::nullopt;
  const bool draw = result == '=';
  if (network) {
    if (lastMover == MoveSource::Engine) return std::nullopt;
    const GameOutcome outcome = draw                              ? GameOutcome::Drawn
                                : lastMover == MoveSource::Player ? GameOutcome::Won
                                                                  : GameOutcome::Lost;
    return CountedResult{StatisticsRow::Network, outcome};
  }
  switch (mode) {
    case OpponentKind::PlayerEngine:
    case OpponentKind::EnginePlayer: {
      // Whoever completed the four won it; the side the player has is whichever the
      // engine does not play, and "ziehen" may have swapped it during the game.
      if (lastMover == MoveSource::Remote) return std::nullopt;
      const GameOutcome outcome = draw                              ? GameOutcome::Drawn
                                  : lastMover == MoveSource::Player ? GameOutcome::Won
                                                                    : GameOutcome::Lost;
      return CountedResult{GameStatistics::LevelRow(level), outcome};
    }
    case OpponentKind::TwoPlayers: {
      if (lastMover != MoveSource::Player) return std::nullopt;
      // Here the character alone decides: '=' is drawn, '+' won and anything else lost.
      const GameOutcome outcome = draw ? GameOutcome::Drawn : result == '+' ? GameOutcome::Won : GameOutcome::Lost;
      return CountedResult{StatisticsRow::TwoPlayers, outcome};
    }
    case OpponentKind::EngineEngine:
    case OpponentKind::Network:
      break;
  }
  return std::nullopt;
}

// Must name the same rows as JudgeResult, since Observe compares these to tell whether a game
// still belongs where it began.
std::optional<StatisticsRow> RowOf(const GameSetup& setup) {
  if (setup.network) return StatisticsRow::Network;
  switch (setup.mode) {
    case OpponentKind::PlayerEngine:
    case OpponentKind::EnginePlayer:
      return GameStatistics::LevelRow(setup.level);
    case OpponentKind::TwoPlayers:
      return StatisticsRow::TwoPlayers;
    case OpponentKind::EngineEngine:
    case OpponentKind::Network:
      break;
  }
  return std::nullopt;
}

void GameResults::Observe(const GameSetup& now, bool gameBegun) {
  if (!start_ || !gameBegun) {
    start_ = now;
    return;
  }
  // Once changed, changing back does not help: part of the game was played otherwise.
  if (RowOf(now) != RowOf(*start_)) setupChanged_ = true;
}

void GameResults::DiscPlaced() {
  if (mover_ != MoveSource::None) sounds_.Play(GameSound::Drop);
}

void GameResults::Count(const CountedResult& result) {
  if (counted_) return;
  counted_ = true;
  statistics_.Add(result.row, result.outcome);
}

void GameResults::GameEnded(char result, OpponentKind mode, bool network, int level) {
  // Catches a change made just before the end, and guarantees that start_ holds a value for the
  // next line.
  Observe({mode, network, level}, true);
  const GameSetup& start = *start_;
  const std::optional<CountedResult> judged = JudgeResult(start.mode, start.network, start.level, mover_, result);
  if (!judged) return;
  // A changed setup costs only the entry in the statistics; the sound below still plays.
  if (!setupChanged_) Count(*judged);
  // Two players at one board both hear the winner's tune.
  const GameSound sound = judged->outcome == GameOutcome::Drawn ? GameSound::Draw
                          : judged->row == StatisticsRow::TwoPlayers || judged->outcome == GameOutcome::Won
                              ? GameSound::Win
                              : GameSound::Loss;
  sounds_.Play(sound);
}

bool GameResults::GiveUp(OpponentKind mode, bool network, int level, bool gameOver) {
  // A refusal returns before anything is changed. Testing counted_ also stops a second surrender
  // of the same game.
  if (network || gameOver || counted_) return false;
  if (mode != OpponentKind::PlayerEngine && mode != OpponentKind::EnginePlayer) return false;
  Observe({mode, network, level}, true);
  // With setupChanged_ false, the starting row equals that of the current engine game, so RowOf
  // has a value to dereference.
  if (setupChanged_)
    counted_ = true;  // given up all the same, but counted nowhere
  else
    Count({*RowOf(*start_), GameOutcome::Lost});
  sounds_.Play(GameSound::Loss);
  return true;
}
