// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays whom, in words: the line for each opponent mode and moment, the player's colour
// as clicks, the engine and take-backs change it, and the real window's line through a game.
#include <QTest>

#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "lang/language_file.h"
#include "tests/window/window_fixture.h"
#include "window/turn_line.h"

namespace {

constexpr int Y = Yellow;
constexpr int R = Red;

void LoadEnglish() { LoadLanguage(JoinPath(KORBALT_DATA_DIR, ""), "English"); }

// The window in English, from the shipped language file.
std::unique_ptr<Tmainform> EnglishWindow(int thinkMs) {
  auto w = MakeWindow(thinkMs);
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  w->language->Load("English");
  return w;
}

QString Line(Tmainform& w) { return w.lblTurn->text(); }

}  // namespace

class TurnLineTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { LoadDefaultMessageTexts(); }

  void lineForEveryModeAndMoment() {
    LoadEnglish();
    using K = OpponentKind;
    const struct {
      K mode;
      bool network, remote;
      int side, player;
      bool thinking, won, drawn;
      int winner, announced;
      const char* line;
    } cases[] = {
        {K::PlayerEngine, false, false, Y, Y, false, false, false, 0, 0, "Your move (Yellow)"},
        {K::PlayerEngine, false, false, R, Y, true, false, false, 0, 0, "Korbalt thinks (Red)"},
        {K::EnginePlayer, false, false, Y, R, true, false, false, 0, 0, "Korbalt thinks (Yellow)"},
        // Cancelled: the engine's colour is to move and nobody computes.
        {K::PlayerEngine, false, false, R, Y, false, false, false, 0, 0, "Korbalt to move (Red)"},
        {K::PlayerEngine, false, false, Y, R, true, false, false, 0, R, "You now play Red. Korbalt thinks (Yellow)"},
        {K::PlayerEngine, false, false, R, Y, false, true, false, Y, 0, "You won"},
        {K::EnginePlayer, false, false, Y, Y, false, true, false, R, 0, "Korbalt won"},
        {K::PlayerEngine, false, false, Y, Y, false, false, true, 0, 0, "Draw"},
        {K::TwoPlayers, false, false, Y, Y, false, false, false, 0, 0, "Two players: Yellow to move"},
        {K::TwoPlayers, false, false, R, Y, false, false, false, 0, R, "Two players: Red to move"},
        {K::TwoPlayers, false, false, Y, Y, false, true, false, R, 0, "Red won"},
        {K::EngineEngine, false, false, R, Y, true, false, false, 0, 0, "Korbalt against itself: Red to move"},
        // Network play: whose turn between the two programs, the result from this side.
        {K::TwoPlayers, true, false, Y, Y, false, false, false, 0, 0, "Your move (Yellow)"},
        {K::TwoPlayers, true, true, R, Y, false, false, false, 0, 0, "Your partner's move (Red)"},
        {K::TwoPlayers, true, true, Y, R, false, false, false, 0, R, "You now play Red. Your partner's move (Yellow)"},
        {K::TwoPlayers, true, false, R, R, false, true, false, Y, 0, "Your partner won"},
        {K::TwoPlayers, true, false, Y, R, false, true, false, R, 0, "You won"},
    };
    for (const auto& c : cases) {
      const TurnSituation s{c.mode,     c.network, c.remote, c.side,   c.player,
                            c.thinking, c.won,     c.drawn,  c.winner, c.announced};
      QCOMPARE(TurnLineText(s), QString(c.line));
    }
  }

  // The player's colour follows the discs and the engine; a change is announced until the
  // player has played with the new colour, and two changes before that cancel out.
  void playerColourFollowsWhatHappened() {
    PlayerColour colour;
    colour.NewGame(OpponentKind::EnginePlayer);
    QCOMPARE(colour.Colour(), R);
    colour.EngineComputes(Y);
    QCOMPARE(colour.Announced(), 0);

    colour.NewGame(OpponentKind::PlayerEngine);
    colour.Played(Y);
    colour.EngineComputes(R);
    QCOMPARE(colour.Announced(), 0);
    // A click while the engine thinks for red plays red: the player has red now.
    colour.Played(R);
    QCOMPARE(colour.Colour(), R);
    QCOMPARE(colour.Announced(), R);
    colour.EngineComputes(Y);
    QCOMPARE(colour.Announced(), R);  // still to be read while the engine thinks
    colour.Played(R);
    QCOMPARE(colour.Announced(), 0);
    // Two take-backs give the player the colour they had: nothing to announce.
    colour.ClickPlaysNext(Y);
    QCOMPARE(colour.Announced(), Y);
    colour.ClickPlaysNext(R);
    QCOMPARE(colour.Announced(), 0);
    QCOMPARE(colour.Colour(), R);
  }

  // The game: a new game against the engine, 4, 4, 3 clicked quickly; the third click
  // plays red for the engine, which then plays yellow.
  void aQuickClickHandsTheEngineTheOtherColour() {
    auto w = EnglishWindow(-1);
    QCOMPARE(Line(*w), QString("Your move (Yellow)"));
    ClickCell(*w, 4, 6);
    QTRY_VERIFY(scripted::Thinking);
    QCOMPARE(Line(*w), QString("Korbalt thinks (Red)"));
    ClickCell(*w, 4, 5);  // red's disc, played for the engine
    QTRY_VERIFY(scripted::Thinking);
    QCOMPARE(Line(*w), QString("You now play Red. Korbalt thinks (Yellow)"));
    scripted::ThinkMs = 10;
    w->controller.ForceEngineMove();  // the engine plays yellow now
    QVERIFY(WaitEngineIdle(*w));
    QTRY_COMPARE(Line(*w), QString("You now play Red. Your move (Red)"));
    scripted::ThinkMs = -1;
    ClickCell(*w, 2, 6);
    QTRY_VERIFY(scripted::Thinking);
    QCOMPARE(Line(*w), QString("Korbalt thinks (Yellow)"));
    w->controller.CancelEngine();
  }

  void aTakeBackAgainstTheEngineSaysTheColourChanged() {
    auto w = EnglishWindow(10);
    ClickCell(*w, 4, 6);
    QTRY_COMPARE(int(MainEngine.MoveCount), 2);
    QVERIFY(WaitEngineIdle(*w));
    QTRY_COMPARE(Line(*w), QString("Your move (Yellow)"));
    w->TakeBack();  // the engine's red disc: red is to move, and a click plays it
    QCOMPARE(Line(*w), QString("You now play Red. Your move (Red)"));
    w->TakeBack();
    QCOMPARE(Line(*w), QString("Your move (Yellow)"));
  }

  void resultsFromThePlayersSide() {
    auto w = EnglishWindow(10);
    // The scripted engine plays column 1 while the player builds four in column 4.
    for (int i = 0; i < 3; ++i) {
      ClickCell(*w, 4, 6);
      QTRY_COMPARE(int(MainEngine.MoveCount), 2 * (i + 1));
      QVERIFY(WaitEngineIdle(*w));
    }
    ClickCell(*w, 4, 6);
    QTRY_COMPARE(Line(*w), QString("You won"));
    // The engine wins in column 1 when the player plays elsewhere.
    w->controller.StartNewGame();
    QCOMPARE(Line(*w), QString("Your move (Yellow)"));
    for (int column : {2, 3, 2, 3}) {
      const int before = MainEngine.MoveCount;
      ClickCell(*w, column, 6);
      QTRY_VERIFY(MainEngine.MoveCount == before + 2 || MainEngine.GameOver);
      QVERIFY(WaitEngineIdle(*w));
    }
    QTRY_COMPARE(Line(*w), QString("Korbalt won"));
  }

  void otherModesSayWhoseTurnItIs() {
    auto w = EnglishWindow(10);
    w->controller.ChooseMode(w->menus.miSpSp);
    QCOMPARE(Line(*w), QString("Two players: Yellow to move"));
    ClickCell(*w, 4, 6);
    QCOMPARE(Line(*w), QString("Two players: Red to move"));
    // Back to the engine with red to move: the next click is the player's.
    w->controller.ChooseMode(w->menus.miSpRe);
    QCOMPARE(Line(*w), QString("You now play Red. Your move (Red)"));
    w->controller.StartNewGame();
    QCOMPARE(Line(*w), QString("Your move (Yellow)"));
  }
};

QTEST_MAIN(TurnLineTest)
#include "turn_line_test.moc"
