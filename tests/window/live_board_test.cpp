// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The live analysis board in the window: off, nothing of it is drawn and no thread runs; on,
// the values of every column appear above the board after each change of the game, a take
// back values the position before, a new game drops the work on the old position at once,
// and a network game begins without it.
#include <QLabel>
#include <QTest>

#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "tests/window/window_fixture.h"
#include "window/live_value_strip.h"

namespace {

QString Message(const char* key) { return QString::fromStdString(MessageText(key)); }

QStringList Texts(const Tmainform& w) {
  QStringList texts;
  for (int column = 0; column < 7; ++column) texts << w.liveBoard->Strip()->Text(column);
  return texts;
}

// Every open column valued, and the status bar says so.
bool Final(const Tmainform& w) {
  return w.liveBoard->Strip()->Final() && w.liveBoard->StatusField()->text() == Message("_livefinal");
}

// A window with the shipped German texts, so that the status field's two texts differ.
std::unique_ptr<Tmainform> MakeLiveWindow() {
  auto w = MakeWindow();
  const std::string folder = ProgramFolder;
  ProgramFolder = std::string(KORBALT_DATA_DIR) + "/";
  w->language->Load("Deutsch");
  ProgramFolder = folder;
  return w;
}

void PlayTwoPlayerGame(Tmainform& w, const std::string& moves) {
  w.controller.ChooseMode(w.menus.miSpSp);  // no engine move between the players' moves
  for (char key : moves) TypeKey(w, key);
  QCOMPARE(RecordText(), moves);
}

// The near-end game of the tests: every column is valued in milliseconds.
const std::string Game = "274552224131661";

}  // namespace

class LiveBoardTest : public QObject {
  Q_OBJECT

 private slots:
  void offNothingIsDrawnAndNoThreadRuns() {
    auto w = MakeWindow();
    const QSize size = w->size();
    const QPoint boardAt = w->board->pos();
    QVERIFY(!w->menus.miLiveBoard->isChecked());
    QVERIFY(!w->menus.miLiveScores->isChecked());
    QVERIFY(!w->menus.miLiveScores->isEnabled());  // nothing to show scores on
    PlayTwoPlayerGame(*w, Game);
    TypeKey(*w, 'b');
    QVERIFY(!w->liveBoard->Analysing());
    QVERIFY(w->liveValues->isHidden());
    QVERIFY(w->liveBoard->StatusField()->isHidden());
    QCOMPARE(w->size(), size);
    QCOMPARE(w->board->pos(), boardAt);

    // Switched on and off again, the window is as it was.
    w->menus.miLiveBoard->trigger();
    QVERIFY(w->liveBoard->Analysing());
    QVERIFY(w->liveValues->isVisible());
    // The window grows by the strip, which lies on the board's top edge, as wide as the board.
    QTRY_COMPARE(w->height(), size.height() + LiveValueStrip::DesignHeight);
    QTRY_COMPARE(w->board->y(), boardAt.y() + LiveValueStrip::DesignHeight);
    QCOMPARE(w->liveValues->geometry(),
             QRect(w->board->x(), boardAt.y(), w->board->width(), LiveValueStrip::DesignHeight));
    w->menus.miLiveBoard->trigger();
    QVERIFY(!w->liveBoard->Analysing());
    QVERIFY(w->liveValues->isHidden());
    QVERIFY(w->liveBoard->StatusField()->isHidden());
    QTRY_COMPARE(w->size(), size);
    QTRY_COMPARE(w->board->pos(), boardAt);
  }

  void valuesAppearAfterEveryChangeAndATakeBackRecomputesThem() {
    auto w = MakeLiveWindow();
    const QString shots = qEnvironmentVariable("KORBALT_SHOT_DIR");
    PlayTwoPlayerGame(*w, Game.substr(0, Game.size() - 1));
    w->menus.miLiveBoard->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Final(*w), 60000);
    // Beside the two fields of the engine's texts, the field reads in full.
    const QLabel* field = w->liveBoard->StatusField();
    QVERIFY(field->width() >= field->sizeHint().width());
    QVERIFY(field->parentWidget()->rect().contains(field->geometry()));
    const QStringList before = Texts(*w);
    QCOMPARE(before, (QStringList{"=", "=", "- (42)", "+ (23)", "=", "=", "- (42)"}));

    TypeKey(*w, Game.back());
    QTRY_VERIFY_WITH_TIMEOUT(Final(*w), 60000);
    QCOMPARE(Texts(*w), (QStringList{"- (25)", "- (21)", "- (19)", "=", "- (21)", "- (21)", "- (21)"}));
    if (!shots.isEmpty()) QVERIFY(w->grab().save(shots + "/live_board.png"));

    w->menus.miLiveScores->trigger();
    QCOMPARE(Texts(*w), (QStringList{"-9", "-11", "-12", "0", "-11", "-11", "-11"}));

    w->menus.miLiveScores->trigger();
    TypeKey(*w, 'b');
    QTRY_VERIFY_WITH_TIMEOUT(Final(*w), 60000);
    QCOMPARE(Texts(*w), before);
  }

  // Without the databases the values after two discs take the solver seconds a column; a new
  // game in the meantime shows its own values at once (the first disc's scores are stored),
  // and nothing of the old position.
  void aNewGameDropsTheWorkOnTheOldPosition() {
    auto w = MakeLiveWindow();
    PlayTwoPlayerGame(*w, "44");
    w->menus.miLiveBoard->trigger();
    QCOMPARE(w->liveBoard->StatusField()->text(), Message("_liveworking"));
    QCOMPARE(Texts(*w), QStringList(7, QString::fromUtf8("…")));
    QTest::mouseClick(w->tools.btnNew, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Final(*w), 60000);
    QCOMPARE(Texts(*w), (QStringList{"- (40)", "- (42)", "=", "+ (41)", "=", "- (42)", "- (40)"}));
  }

  // The engine plays as it does without the board, and after four in a row nothing is left.
  void theEngineMovesBesideItAndAFinishedGameShowsNothing() {
    auto w = MakeLiveWindow();
    w->menus.miLiveBoard->trigger();
    for (char key : std::string("2222")) {
      TypeKey(*w, key);
      QVERIFY(WaitEngineIdle(*w));
    }
    // The scripted engine answers in column 1: yellow's four is up in column 2.
    QCOMPARE(RecordText(), std::string("2121212"));
    QVERIFY(MainEngine.GameOver);
    QTRY_COMPARE(Texts(*w), QStringList(7, QString()));
    QVERIFY(w->liveBoard->StatusField()->text().isEmpty());
  }

  void aNetworkGameBeginsWithItOff() {
    auto w = MakeWindow();
    w->menus.miLiveBoard->trigger();
    QVERIFY(w->liveBoard->Analysing());
    w->controller.ChooseMode(w->menus.miNetz);
    QVERIFY(!w->menus.miLiveBoard->isChecked());
    QVERIFY(!w->liveBoard->Analysing());
    QVERIFY(w->liveValues->isHidden());
    w->controller.ChooseMode(w->menus.miNetz);  // and leaves it
  }
};

QTEST_MAIN(LiveBoardTest)
#include "live_board_test.moc"
