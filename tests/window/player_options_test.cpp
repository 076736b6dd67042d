// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Falling discs, sounds, statistics and giving up in the running window: the fall never
// holds up the engine, a click during a fall plays, the results of real games are counted
// once, and the switches are kept in the settings.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "engine/services/engine_flags.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/strength_level.h"
#include "tests/window/window_fixture.h"

Q_DECLARE_METATYPE(GameSound)

namespace {

const ResultCounts& Counts(const Tmainform& w, StatisticsRow row) { return w.settings.Stored().statistics.Counts(row); }

}  // namespace

class PlayerOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void engineMoveAndClockDoNotWaitForTheFall();
  void aClickDuringAFallPlays();
  void gamesAgainstTheEngineAreCountedOnce();
  void givingUpCountsALossAndEndsTheGame();
  void aGameCountsForTheOpponentItBeganWith();
  void switchesAndStatisticsAreKeptInTheSettings();
  void soundsFollowTheGame();
};

// The engine's move arrives, the engine goes idle and the controls come back at the same
// moment whether discs fall or not: a fall slowed down to seconds is still running then.
void PlayerOptionsTest::engineMoveAndClockDoNotWaitForTheFall() {
  qint64 idleAfter[2] = {0, 0};
  for (const bool falling : {false, true}) {
    auto w = MakeWindow(20);
    w->playerOptions->SetAnimation(falling);
    w->board->Fall()->SetSlowMotion(20);  // about five seconds into the bottom row
    QElapsedTimer clock;
    clock.start();
    ClickCell(*w, 4, 1);
    QVERIFY(WaitEngineIdle(*w));
    idleAfter[falling] = clock.elapsed();
    QCOMPARE(RecordText(), std::string("41"));
    QCOMPARE(MainEngine.Cell(1, 6), Red);
    QCOMPARE(Flags.EngineBusy.load(), 0);
    QVERIFY(!w->tools.btnCancel->isEnabled());
    QVERIFY(w->tools.btnBack->isEnabled());
    QCOMPARE(w->board->Fall()->Running(), falling);
    if (falling) {
      QCOMPARE(w->board->Fall()->Column(), 1);  // the engine's disc is still on its way
      QVERIFY(idleAfter[1] < 2000);
    }
  }
  // Both well within the fall's own time, and alike.
  QVERIFY2(std::abs(idleAfter[1] - idleAfter[0]) < 1000,
           qPrintable(QString("%1 ms against %2 ms").arg(idleAfter[1]).arg(idleAfter[0])));
}

void PlayerOptionsTest::aClickDuringAFallPlays() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  w->board->Fall()->SetSlowMotion(20);
  ClickCell(*w, 3, 1);
  QVERIFY(w->board->Fall()->Running());
  // Halfway down the board shows the disc between the rows and the landing cell still
  // empty, although the position holds the disc already.
  QTRY_VERIFY(w->board->Fall()->Progress() > 0.3 && w->board->Fall()->Progress() < 0.8);
  QCOMPARE(MainEngine.Cell(3, 6), Yellow);
  const QImage board = w->board->grab().toImage();
  const auto centre = [&w, &board](int column, int slot) {
    return board.pixelColor(w->board->Cell(column, slot)->geometry().center());
  };
  QCOMPARE(centre(3, 6), centre(7, 6));
  const QColor empty = centre(7, 6);
  QTRY_VERIFY_WITH_TIMEOUT(!w->board->Fall()->Running(), 10000);
  QVERIFY(w->board->grab().toImage().pixelColor(w->board->Cell(3, 6)->geometry().center()) != empty);
  ClickCell(*w, 3, 1);
  QVERIFY(w->board->Fall()->Running());
  ClickCell(*w, 3, 1);  // on the falling disc's own column
  QCOMPARE(RecordText(), std::string("333"));
  QCOMPARE(w->board->Fall()->Slot(), 4);
  // A take back or a new game ends the fall with the disc it drew.
  TypeKey(*w, 'b');
  QVERIFY(!w->board->Fall()->Running());
  ClickCell(*w, 5, 1);
  QVERIFY(w->board->Fall()->Running());
  TypeKey(*w, 'n');
  QVERIFY(!w->board->Fall()->Running());
}

// The player wins with 4444 against the engine's 111, the engine wins with 1111; a win taken
// back and played again is the same game.
void PlayerOptionsTest::gamesAgainstTheEngineAreCountedOnce() {
  auto w = MakeWindow();
  w->strength->SetStrength(2);
  for (char key : std::string("444")) {
    TypeKey(*w, key);
    QVERIFY(WaitEngineIdle(*w));
  }
  TypeKey(*w, '4');
  QVERIFY(MainEngine.GameOver);
  QCOMPARE(Counts(*w, StatisticsRow::Level2), (ResultCounts{1, 0, 0}));
  QTRY_VERIFY_WITH_TIMEOUT(!w->board->BlinkRunning(), 3000);
  TypeKey(*w, 'b');
  TypeKey(*w, 'f');  // replayed: the same result, not another game
  QVERIFY(MainEngine.GameOver);
  QCOMPARE(Counts(*w, StatisticsRow::Level2), (ResultCounts{1, 0, 0}));

  TypeKey(*w, 'n');
  for (char key : std::string("232")) {
    TypeKey(*w, key);
    QVERIFY(WaitEngineIdle(*w));
  }
  TypeKey(*w, '3');
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(RecordText(), std::string("21312131"));
  QVERIFY(MainEngine.GameOver);  // the engine's fourth disc in column 1
  QCOMPARE(Counts(*w, StatisticsRow::Level2), (ResultCounts{1, 0, 1}));
  QCOMPARE(Counts(*w, StatisticsRow::Level5), ResultCounts{});

  // Two players: counted for yellow, in their own row.
  TypeKey(*w, 'n');
  w->controller.ChooseMode(w->menus.miSpSp);
  for (char key : std::string("1212121")) TypeKey(*w, key);
  QCOMPARE(Counts(*w, StatisticsRow::TwoPlayers), (ResultCounts{1, 0, 0}));
  // The statistics dialog shows what was counted.
  QTRY_VERIFY_WITH_TIMEOUT(!w->board->BlinkRunning(), 3000);
  w->menus.miStatistics->trigger();
  QVERIFY(w->playerOptions->StatisticsShown() && w->playerOptions->StatisticsShown()->isVisible());
  QCOMPARE(w->playerOptions->StatisticsShown()->table()->item(1, 0)->text(), QString("1"));
  QCOMPARE(w->playerOptions->StatisticsShown()->table()->item(1, 2)->text(), QString("1"));
  QCOMPARE(w->playerOptions->StatisticsShown()->table()->item(5, 0)->text(), QString("1"));
}

// Begun by two players and won against the master after a switch: no win against the master.
void PlayerOptionsTest::aGameCountsForTheOpponentItBeganWith() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  for (char key : std::string("314157")) TypeKey(*w, key);
  w->menus.miSpRe->trigger();
  QCOMPARE(w->controller.Mode(), OpponentKind::PlayerEngine);
  TypeKey(*w, '2');
  QVERIFY(MainEngine.GameOver);
  QCOMPARE(w->settings.Stored().statistics, GameStatistics());
  // The next game against the master counts; so does one whose strength was chosen before its
  // first disc.
  TypeKey(*w, 'n');
  w->menus.miLevels[2]->trigger();
  for (char key : std::string("444")) {
    TypeKey(*w, key);
    QVERIFY(WaitEngineIdle(*w));
  }
  TypeKey(*w, '4');
  QVERIFY(MainEngine.GameOver);
  QCOMPARE(Counts(*w, StatisticsRow::Level3), (ResultCounts{1, 0, 0}));
  // Lowered in the middle of a game: that game counts nowhere.
  TypeKey(*w, 'n');
  for (char key : std::string("44")) {
    TypeKey(*w, key);
    QVERIFY(WaitEngineIdle(*w));
  }
  w->menus.miLevels[0]->trigger();
  for (char key : std::string("44")) {
    TypeKey(*w, key);
    QVERIFY(WaitEngineIdle(*w));
  }
  QVERIFY(MainEngine.GameOver);
  QCOMPARE(Counts(*w, StatisticsRow::Level3), (ResultCounts{1, 0, 0}));
  QCOMPARE(Counts(*w, StatisticsRow::Level1), ResultCounts{});
  w->strength->SetStrength(5);
}

void PlayerOptionsTest::givingUpCountsALossAndEndsTheGame() {
  auto w = MakeWindow(-1);  // the engine thinks until it is stopped
  ClickCell(*w, 4, 1);
  QTRY_COMPARE(scripted::Thinking.load(), 1);
  w->playerOptions->GiveUp();  // stops the engine first; its move is not played
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(RecordText(), std::string("4"));
  QVERIFY(MainEngine.GameOver);
  QCOMPARE(Counts(*w, StatisticsRow::Level5), (ResultCounts{0, 0, 1}));
  QCOMPARE(w->status->Text1(), " " + QString::fromStdString(MessageText("_gaveup")));
  // The board takes no more discs, and the game cannot be given up twice.
  ClickCell(*w, 3, 1);
  QCOMPARE(RecordText(), std::string("4"));
  w->playerOptions->GiveUp();
  QCOMPARE(Counts(*w, StatisticsRow::Level5), (ResultCounts{0, 0, 1}));
  // Nothing to give up between two players.
  TypeKey(*w, 'n');
  w->controller.ChooseMode(w->menus.miSpSp);
  TypeKey(*w, '4');
  w->menus.miGiveUp->trigger();
  QVERIFY(!MainEngine.GameOver);
  QCOMPARE(Counts(*w, StatisticsRow::TwoPlayers), ResultCounts{});
  TypeKey(*w, '3');
  QCOMPARE(RecordText(), std::string("43"));
}

void PlayerOptionsTest::switchesAndStatisticsAreKeptInTheSettings() {
  {
    auto w = MakeWindow();
    QVERIFY(w->menus.miAnimation->isChecked());  // falling discs on, sounds off at first
    QVERIFY(w->board->Fall()->Enabled());
    QVERIFY(!w->menus.miSound->isChecked());
    QVERIFY(!w->playerOptions->Sounds().Enabled());
    w->menus.miAnimation->trigger();
    w->menus.miSound->trigger();
    QVERIFY(!w->board->Fall()->Enabled());
    QVERIFY(w->playerOptions->Sounds().Enabled());
    ClickCell(*w, 4, 1);
    QVERIFY(WaitEngineIdle(*w));
    w->playerOptions->GiveUp();
    w->settings.Save();
  }
  // The next start, with the settings the first one left (MakeWindow would remove them).
  auto w = std::make_unique<Tmainform>();
  w->engine->ComputeMoveFunction = scripted::ComputeMove;
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  QVERIFY(!w->menus.miAnimation->isChecked());
  QVERIFY(!w->board->Fall()->Enabled());
  QVERIFY(w->menus.miSound->isChecked());
  QCOMPARE(Counts(*w, StatisticsRow::Level5), (ResultCounts{0, 0, 1}));
  // The reset empties the statistics for good.
  w->playerOptions->ShowStatistics();
  w->playerOptions->StatisticsShown()->confirmReset = [](QWidget*) { return true; };  // "yes" to the question
  QTest::mouseClick(w->playerOptions->StatisticsShown()->resetButton(), Qt::LeftButton);
  QCOMPARE(Counts(*w, StatisticsRow::Level5), ResultCounts{});
  w->menus.miSaveOnExit->setChecked(false);
  w->settings.Save();
  w.reset();
  auto again = MakeWindow();  // removes the file again for the tests after this one
}

void PlayerOptionsTest::soundsFollowTheGame() {
  auto w = MakeWindow();
  QSignalSpy spy(&w->playerOptions->Sounds(), &SoundPlayer::played);
  w->controller.ChooseMode(w->menus.miSpSp);
  TypeKey(*w, '4');
  QCOMPARE(spy.count(), 0);  // off by default
  TypeKey(*w, 'n');
  w->menus.miSound->trigger();
  for (char key : std::string("1212121")) TypeKey(*w, key);  // the last one is yellow's four
  QCOMPARE(spy.count(), 8);
  QCOMPARE(spy.at(6)[0].value<GameSound>(), GameSound::Drop);
  QCOMPARE(spy.at(7)[0].value<GameSound>(), GameSound::Win);
  // A game replayed by "Zug vor" is silent.
  QTRY_VERIFY_WITH_TIMEOUT(!w->board->BlinkRunning(), 3000);
  TypeKey(*w, 'b');
  TypeKey(*w, 'f');
  QCOMPARE(spy.count(), 8);
}

QTEST_MAIN(PlayerOptionsTest)
#include "player_options_test.moc"
