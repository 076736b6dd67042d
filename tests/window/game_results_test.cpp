// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a finished game counts: the table of opponent modes, movers and results, a game that
// counts once however its end is replayed, giving up, and the sound each end makes.
#include <QSignalSpy>
#include <QTest>

#include "window/game_results.h"

Q_DECLARE_METATYPE(GameSound)

namespace {

using Row = StatisticsRow;
using Outcome = GameOutcome;
using Source = MoveSource;

std::vector<GameSound> Sounds(const QSignalSpy& spy) {
  std::vector<GameSound> sounds;
  for (const QList<QVariant>& call : spy) sounds.push_back(call[0].value<GameSound>());
  return sounds;
}

}  // namespace

class GameResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void judgedByModeMoverAndResult() {
    const struct {
      OpponentKind mode;
      bool network;
      int level;
      Source mover;
      char result;
      std::optional<CountedResult> counted;
    } cases[] = {
        // Against the engine: whoever completed the four won, at the level played.
        {OpponentKind::PlayerEngine, false, 5, Source::Player, '+', CountedResult{Row::Level5, Outcome::Won}},
        {OpponentKind::PlayerEngine, false, 5, Source::Player, '-', CountedResult{Row::Level5, Outcome::Won}},
        {OpponentKind::PlayerEngine, false, 2, Source::Engine, '+', CountedResult{Row::Level2, Outcome::Lost}},
        {OpponentKind::EnginePlayer, false, 1, Source::Engine, '-', CountedResult{Row::Level1, Outcome::Lost}},
        {OpponentKind::EnginePlayer, false, 3, Source::Player, '=', CountedResult{Row::Level3, Outcome::Drawn}},
        {OpponentKind::PlayerEngine, false, 4, Source::Engine, '=', CountedResult{Row::Level4, Outcome::Drawn}},
        // Two players at one board: counted for yellow.
        {OpponentKind::TwoPlayers, false, 5, Source::Player, '+', CountedResult{Row::TwoPlayers, Outcome::Won}},
        {OpponentKind::TwoPlayers, false, 5, Source::Player, '-', CountedResult{Row::TwoPlayers, Outcome::Lost}},
        {OpponentKind::TwoPlayers, false, 5, Source::Player, '=', CountedResult{Row::TwoPlayers, Outcome::Drawn}},
        // Network play, whatever the mode entry: this side won with its own disc.
        {OpponentKind::TwoPlayers, true, 5, Source::Player, '-', CountedResult{Row::Network, Outcome::Won}},
        {OpponentKind::TwoPlayers, true, 5, Source::Remote, '+', CountedResult{Row::Network, Outcome::Lost}},
        {OpponentKind::Network, true, 5, Source::Remote, '=', CountedResult{Row::Network, Outcome::Drawn}},
        // Not played here: replayed or loaded moves, the engine's own match.
        {OpponentKind::PlayerEngine, false, 5, Source::None, '+', std::nullopt},
        {OpponentKind::TwoPlayers, false, 5, Source::None, '=', std::nullopt},
        {OpponentKind::EngineEngine, false, 5, Source::Engine, '+', std::nullopt},
        {OpponentKind::TwoPlayers, false, 5, Source::Engine, '+', std::nullopt},
    };
    int index = 0;
    for (const auto& c : cases) {
      const auto counted = JudgeResult(c.mode, c.network, c.level, c.mover, c.result);
      QVERIFY2(counted == c.counted, qPrintable(QString("case %1").arg(index)));
      ++index;
    }
  }

  // A game counts for the opponent and strength it began with; changed in the middle of the
  // game (not before its first disc), it counts nowhere, even when changed back.
  void countedByTheSetupTheGameBeganWith() {
    const GameSetup twoPlayers{OpponentKind::TwoPlayers, false, 5};
    const GameSetup master{OpponentKind::PlayerEngine, false, 5};
    const GameSetup masterFirst{OpponentKind::EnginePlayer, false, 5};
    const GameSetup casual{OpponentKind::PlayerEngine, false, 2};
    const GameSetup network{OpponentKind::TwoPlayers, true, 5};
    const struct {
      const char* situation;
      GameSetup start;
      std::vector<std::pair<GameSetup, bool>> changes;  // the setup now, after the first disc
      Source mover;
      std::optional<Row> counted;  // the row that gains one game
    } cases[] = {
        {"two players, then the master before the winning click",
         twoPlayers,
         {{master, true}},
         Source::Player,
         std::nullopt},
        {"strength chosen before the first disc", casual, {{master, false}}, Source::Engine, Row::Level5},
        {"strength lowered in the middle", master, {{casual, true}}, Source::Engine, std::nullopt},
        {"lowered and raised again", master, {{casual, true}, {master, true}}, Source::Player, std::nullopt},
        {"the engine takes the other colour: the same opponent",
         master,
         {{masterFirst, true}},
         Source::Player,
         Row::Level5},
        {"network play left in the middle", network, {{twoPlayers, true}}, Source::Player, std::nullopt},
        {"nothing changed", casual, {}, Source::Player, Row::Level2},
    };
    for (const auto& c : cases) {
      GameStatistics statistics;
      SoundPlayer sounds;
      GameResults results(statistics, sounds);
      results.NewGame();
      results.Observe(c.start, false);
      GameSetup end = c.start;
      for (const auto& [now, begun] : c.changes) {
        results.Observe(now, begun);
        end = now;
      }
      GameResults::Placing placing(results, c.mover);
      results.GameEnded('+', end.mode, end.network, end.level);
      for (int row = 0; row < StatisticsRowCount; ++row) {
        const int64_t games = statistics.Counts(static_cast<Row>(row)).Games();
        QVERIFY2(games == (c.counted && static_cast<int>(*c.counted) == row ? 1 : 0), c.situation);
      }
    }
  }

  void givingUpAfterAChangeEndsTheGameButCountsNowhere() {
    GameStatistics statistics;
    SoundPlayer sounds;
    GameResults results(statistics, sounds);
    results.NewGame();
    results.Observe({OpponentKind::TwoPlayers, false, 5}, false);
    results.Observe({OpponentKind::PlayerEngine, false, 5}, true);
    QVERIFY(results.GiveUp(OpponentKind::PlayerEngine, false, 5, false));
    QCOMPARE(statistics, GameStatistics());
    QVERIFY(!results.GiveUp(OpponentKind::PlayerEngine, false, 5, false));  // once is enough
  }

  void aGameCountsOnceUntilTheNextGame() {
    GameStatistics statistics;
    SoundPlayer sounds;
    GameResults results(statistics, sounds);
    {
      GameResults::Placing placing(results, Source::Player);
      results.GameEnded('+', OpponentKind::PlayerEngine, false, 5);
    }
    // Taken back and won again, or lost instead: still the one game.
    {
      GameResults::Placing placing(results, Source::Engine);
      results.GameEnded('-', OpponentKind::PlayerEngine, false, 5);
    }
    QVERIFY(!results.GiveUp(OpponentKind::PlayerEngine, false, 5, false));
    QCOMPARE(statistics.Counts(Row::Level5), (ResultCounts{1, 0, 0}));
    results.NewGame();
    {
      GameResults::Placing placing(results, Source::Engine);
      results.GameEnded('-', OpponentKind::PlayerEngine, false, 5);
    }
    QCOMPARE(statistics.Counts(Row::Level5), (ResultCounts{1, 0, 1}));
    // Outside a placement nobody moved: the replayed end of a game counts nothing.
    results.NewGame();
    QCOMPARE(results.Mover(), Source::None);
    results.GameEnded('+', OpponentKind::PlayerEngine, false, 5);
    QCOMPARE(statistics.Counts(Row::Level5), (ResultCounts{1, 0, 1}));
  }

  void givingUpIsALossAgainstTheEngineOnly() {
    const struct {
      OpponentKind mode;
      bool network;
      bool gameOver;
      bool givesUp;
    } cases[] = {
        {OpponentKind::PlayerEngine, false, false, true},  {OpponentKind::EnginePlayer, false, false, true},
        {OpponentKind::PlayerEngine, false, true, false},  {OpponentKind::TwoPlayers, false, false, false},
        {OpponentKind::EngineEngine, false, false, false}, {OpponentKind::PlayerEngine, true, false, false},
    };
    for (const auto& c : cases) {
      GameStatistics statistics;
      SoundPlayer sounds;
      GameResults results(statistics, sounds);
      QCOMPARE(results.GiveUp(c.mode, c.network, 3, c.gameOver), c.givesUp);
      QCOMPARE(statistics.Counts(Row::Level3), (ResultCounts{0, 0, c.givesUp ? 1 : 0}));
    }
  }

  // Sounds only while switched on; a disc lands with a sound when someone played it now.
  void eachEndSoundsAsThePlayerSeesIt() {
    GameStatistics statistics;
    SoundPlayer sounds;
    QSignalSpy spy(&sounds, &SoundPlayer::played);
    GameResults results(statistics, sounds);
    const auto play = [&](Source mover, char result, OpponentKind mode) {
      results.NewGame();
      GameResults::Placing placing(results, mover);
      results.DiscPlaced();
      results.GameEnded(result, mode, false, 5);
    };
    play(Source::Player, '+', OpponentKind::PlayerEngine);
    QVERIFY(spy.isEmpty());  // off by default
    sounds.SetEnabled(true);
    play(Source::Player, '+', OpponentKind::PlayerEngine);
    play(Source::Engine, '-', OpponentKind::PlayerEngine);
    play(Source::Engine, '=', OpponentKind::EnginePlayer);
    play(Source::Player, '-', OpponentKind::TwoPlayers);  // red's win is still a win to hear
    play(Source::None, '+', OpponentKind::PlayerEngine);  // replayed: silent
    results.NewGame();
    QVERIFY(results.GiveUp(OpponentKind::PlayerEngine, false, 5, false));
    const std::vector<GameSound> expected = {GameSound::Drop, GameSound::Win,  GameSound::Drop,
                                             GameSound::Loss, GameSound::Drop, GameSound::Draw,
                                             GameSound::Drop, GameSound::Win,  GameSound::Loss};
    QVERIFY(Sounds(spy) == expected);
  }
};

QTEST_MAIN(GameResultsTest)
#include "game_results_test.moc"
