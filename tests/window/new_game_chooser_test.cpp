// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game chooser: each choice becomes the opponent mode, strength and time of a new
// game; the keyboard alone works it; it greets a first start only, remembers the last
// choice, and never blocks the window.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "engine/services/engine_options.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/services/strength_level.h"
#include "tests/window/window_fixture.h"

namespace {

std::unique_ptr<Tmainform> EnglishWindow() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  w->language->Load("English");
  return w;
}

}  // namespace

class NewGameChooserTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { LoadDefaultMessageTexts(); }

  void eachChoiceStartsItsGame() {
    const struct {
      NewGameChoice choice;
      const char* mode;  // the marked entry of the opponent menu
      int level;
      uint32_t time;
      bool engineOpens;
    } cases[] = {
        {{NewGameChoice::Engine, true, 2, 5}, "miSpRe", 2, 500, false},
        {{NewGameChoice::Engine, false, 4, 75}, "miReSp", 4, 7500, true},
        {{NewGameChoice::TwoPlayers, true, 1, 3}, "miSpSp", 4, 7500, false},  // strength and time untouched
        {{NewGameChoice::EngineItself, true, 5, 3725}, "miReRe", 5, 372500, true},
    };
    auto w = MakeWindow();
    ClickCell(*w, 4, 6);
    QVERIFY(WaitEngineIdle(*w));
    for (const auto& c : cases) {
      scripted::Starts = 0;
      w->StartChosenGame(c.choice);
      QVERIFY2(w->controller.MarkedMode()->objectName() == c.mode, c.mode);
      QCOMPARE(static_cast<int>(Options.PlayingStrength), c.level);
      QCOMPARE(w->pnlZeit->TimePerMove(), c.time);
      QCOMPARE(Options.TimePerMove, c.time);
      // A new game: nothing of the old one left, and the engine opens where it plays yellow.
      QTRY_VERIFY((scripted::Starts.load() > 0) == c.engineOpens);
      if (!c.engineOpens) QCOMPARE(int(MainEngine.MoveCount), 0);
      w->controller.CancelEngine();
    }
    w->controller.ChooseMode(w->menus.miSpRe);
  }

  // Opened without a local event loop; the focus on the opponent, every choice with an access
  // key of its own, Return starts and Escape changes nothing.
  void keyboardFriendlyAndNeverBlocking() {
    auto w = EnglishWindow();
    w->menus.miNewChooser->trigger();  // returns at once
    NewGameChooser* chooser = w->Chooser();
    QVERIFY(chooser && chooser->isVisible());
    QCOMPARE(chooser->windowTitle(), QString("New game"));
    QCOMPARE(chooser->focusWidget(), chooser->rbOpponent[NewGameChoice::Engine]);
    QString keys;
    for (const QAbstractButton* button : chooser->findChildren<QAbstractButton*>()) {
      const qsizetype amp = button->text().indexOf('&');
      if (button == chooser->btnCancel) continue;  // Escape
      QVERIFY2(amp >= 0, qPrintable(button->text()));
      keys += button->text().at(amp + 1).toLower();
    }
    for (const QLabel* label : chooser->findChildren<QLabel*>())
      if (label->buddy()) keys += label->text().at(label->text().indexOf('&') + 1).toLower();
    for (const QChar key : keys) QVERIFY2(keys.count(key) == 1, qPrintable(keys));
    chooser->rbOpponent[NewGameChoice::TwoPlayers]->setChecked(true);
    QVERIFY(!chooser->rbRed->isEnabled());  // no colour to choose between two people
    QTest::keyClick(chooser, Qt::Key_Return);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(w->controller.Mode(), OpponentKind::TwoPlayers);
    w->OpenNewGameChooser();
    QVERIFY(chooser->rbOpponent[NewGameChoice::TwoPlayers]->isChecked());  // the last choice
    chooser->rbOpponent[NewGameChoice::Engine]->setChecked(true);
    QTest::keyClick(chooser, Qt::Key_Escape);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(w->controller.Mode(), OpponentKind::TwoPlayers);
    w->controller.ChooseMode(w->menus.miSpRe);
  }

  // A first start (no choice stored) wants the chooser; the choice is kept in the settings and
  // offered again next time, and a program that stored one starts without it.
  void rememberedAcrossStarts() {
    auto w = MakeWindow();
    QVERIFY(w->ChooserWanted());
    w->StartChosenGame({NewGameChoice::Engine, false, 3, 20});
    QVERIFY(!w->ChooserWanted());
    QVERIFY(w->settings.Save());
    w->controller.CancelEngine();
    w->controller.ChooseMode(w->menus.miSpRe);
    w.reset();

    Tmainform again;  // the settings file stays: a second start
    again.engine->ComputeMoveFunction = scripted::ComputeMove;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(!again.ChooserWanted());
    const NewGameChoice last = again.LastChoice();
    QCOMPARE(last.opponent, int(NewGameChoice::Engine));
    QVERIFY(!last.playerYellow);
    QCOMPARE(last.level, 3);
    QCOMPARE(last.seconds, 20);
    // A new start begins against the engine: the opponent mode is never stored, whatever the chooser remembers.
    QCOMPARE(again.controller.Mode(), OpponentKind::PlayerEngine);
    again.menus.miSaveOnExit->setChecked(false);
  }
};

QTEST_MAIN(NewGameChooserTest)
#include "new_game_chooser_test.moc"
