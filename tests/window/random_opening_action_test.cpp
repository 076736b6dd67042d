// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "neu mit &3 HZ": one ply chosen by the window from the first-move classes, more plies
// handed to the engine's random-opening command.
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "engine/core/position.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "game/game_record.h"
#include "window/random_moves_dialog.h"
#include "window/random_opening_action.h"

namespace {

// Checks the random opening action: with one ply selected it plays the move itself, with more it
// passes the number of plies and the wanted outcomes to its host. The host here is a recorder that
// counts new games, resets the global game state and notes whether Flags.RandomOpeningRunning was
// set during each callback. A test sets up the dialog, calls AskAndStart and then reads MainEngine
// and the recorder. One dialog, host and action serve the whole run, so init() puts the shared
// state back before each test.
class FakeHost : public RandomOpeningHost {
 public:
  void NewGameFull() override {
    ++newGames;
    runningDuringNewGame = Flags.RandomOpeningRunning != 0;
    ResetGameState();
  }
  void StartRandomOpening(int randomCount, int randomWanted) override {
    started.push_back({randomCount, randomWanted});
    runningAtStart = Flags.RandomOpeningRunning != 0;
  }
  int newGames = 0;
  bool runningDuringNewGame = false;
  bool runningAtStart = false;
  std::vector<std::pair<int, int>> started;
};

}  // namespace

// Member order matters: game_ is constructed from view_, and action_ is declared after the objects
// it is built from, so it is destroyed before them.
class RandomOpeningTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  std::unique_ptr<TfrmRandomMoves> dialog_;
  NullGameView view_;
  GameRecord game_{view_};
  FakeHost host_;
  std::unique_ptr<RandomOpening> action_;
  bool confirm_ = true;

 private slots:
  void initTestCase() {
    ProgramFolder = JoinPath(folder_.path().toStdString(), "");
    dialog_ = std::make_unique<TfrmRandomMoves>();
    action_ = std::make_unique<RandomOpening>(host_, game_, *dialog_);
    // The lambda stands in for showing the dialog and reads confirm_ when called, so a test can
    // still switch the answer after this setup.
    action_->SetShowDialog([this] { return confirm_; });
  }

  void init() {
    ResetGameState();
    // Assigning a fresh value clears the records but keeps the object, so the host passed to
    // action_ in initTestCase() stays the same one.
    host_ = FakeHost();
    confirm_ = true;
    dialog_->SetWanted(true, true, true);
    // Selection 0 leads to the single ply played by the action; selection 4 reaches the host as 4.
    dialog_->SelectCount(0);
  }

  void OnePlyOpensInAWantedClass_data() {
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QList<int>>("columns");
    // Outcomes are seen from red, who moves after the ply. With perfect play yellow wins from
    // column 4, which is red's loss, draws from 3 and 5, and loses from the outer columns.
    QTest::newRow("+") << RandomWantsWin << QList<int>{1, 2, 6, 7};
    QTest::newRow("-") << RandomWantsLoss << QList<int>{4};
    QTest::newRow("=") << RandomWantsDraw << QList<int>{3, 5};
    QTest::newRow("- and =") << (RandomWantsLoss | RandomWantsDraw) << QList<int>{3, 4, 5};
    QTest::newRow("all three") << (RandomWantsWin | RandomWantsLoss | RandomWantsDraw)
                               << QList<int>{1, 2, 3, 4, 5, 6, 7};
  }

  void OnePlyOpensInAWantedClass() {
    QFETCH(int, wanted);
    QFETCH(QList<int>, columns);
    dialog_->SetWanted(wanted & RandomWantsWin, wanted & RandomWantsLoss, wanted & RandomWantsDraw);

    std::set<int> seen;
    // Enough runs to meet each wanted column: if seven columns were equally likely, a given one
    // would be missed with a chance of (6/7)^300, about 10^-20.
    for (int run = 0; run < 300; ++run) {
      action_->AskAndStart(QStringLiteral("neu mit &3 HZ && mehr"));
      QCOMPARE(MainEngine.MoveCount, 1);
      const int column = MainEngine.MoveRecord[0].column;
      QVERIFY2(columns.contains(column), qPrintable(QString::number(column)));
      seen.insert(column);
      // Yellow's disc in the bottom row, red to move, the keys of that position.
      QCOMPARE(MainEngine.MoveRecord[0].slot, 6);
      QCOMPARE(MainEngine.Cell(column, 6), Yellow);
      QVERIFY(!MainEngine.SideToMove);
      // Columns and slots count from 1, the tables from 0: a disc in column 4, slot 6 toggles
      // entry [0][3][5].
      QCOMPARE(MainEngine.HashKey, InitialHashKey ^ HashLockTable[0][column - 1][5]);
      QCOMPARE(MainEngine.HashIndexKey, InitialHashIndexKey ^ HashIndexTable[0][column - 1][5]);
    }
    // Each column seen was already checked to be a wanted one, so equal sizes mean that none was
    // left out.
    QCOMPARE(int(seen.size()), int(columns.size()));
    QCOMPARE(host_.newGames, 300);
    QVERIFY(host_.started.empty());
    // The flag is up before the new game begins and down again once AskAndStart returns.
    QVERIFY(host_.runningDuringNewGame);
    QCOMPARE(Flags.RandomOpeningRunning.load(), 0);
    // The menu caption becomes the title: a single & marks the shortcut key and disappears, a
    // doubled one stays as one &.
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("neu mit 3 HZ & mehr"));
  }

  void MorePliesGoToTheEngine() {
    dialog_->SetWanted(true, false, true);
    dialog_->SelectCount(4);
    action_->AskAndStart(QString());
    QCOMPARE(host_.newGames, 1);
    QCOMPARE(host_.started.size(), std::size_t{1});
    // The wanted outcomes travel as bits combined with OR, next to the ply count.
    QCOMPARE(host_.started[0], std::make_pair(4, RandomWantsWin | RandomWantsDraw));
    QVERIFY(host_.runningAtStart);
    QCOMPARE(Flags.RandomOpeningRunning.load(), 0);
    QCOMPARE(MainEngine.MoveCount, 0);  // the engine's plies arrive by report
  }

  void CancelChangesNothing() {
    // Two plies on the board make a wrongly started new game show up as a changed MoveCount.
    Play("44");
    confirm_ = false;
    action_->AskAndStart(QString());
    QCOMPARE(host_.newGames, 0);
    QCOMPARE(MainEngine.MoveCount, 2);
  }

  void NoWantedOutcomePlaysNoPly() {
    dialog_->SetWanted(false, false, false);
    action_->AskAndStart(QString());
    // The new game is still started; just the ply is left out when no class can supply a column.
    QCOMPARE(host_.newGames, 1);
    QCOMPARE(MainEngine.MoveCount, 0);
  }

 private:
  // Plays one move per digit through the game record; "44" drops two discs into column 4. The
  // characters are not checked, so pass digits of existing columns.
  void Play(const char* columns) {
    for (const char* c = columns; *c; ++c) {
      const int column = *c - '0';
      const int slot = DropSlot(column);
      game_.ApplyMove(column);
    }
  }
};

QTEST_MAIN(RandomOpeningTest)
#include "random_opening_action_test.moc"
