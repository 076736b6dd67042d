// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game controller driven through the real window: board clicks, keys, opponent modes,
// the engine's start and stop, and closing while the engine thinks. A few cases run it
// against a fake view, where what it asks of the window can be seen call by call.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <array>
#include <vector>

#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/move_computation.h"
#include "engine/services/status_text.h"
#include "net/net_message.h"
#include "tests/window/window_fixture.h"
#include "window/controller_view.h"

namespace {

// A view without a window and without an engine: it notes what the controller asks of it.
class FakeView : public ControllerView {
 public:
  FakeView() {
    for (QAction& entry : entries) entry.setCheckable(true);
  }

  cKorbalt* Engine() override { return nullptr; }
  bool InEngineReport() const override { return inReport; }
  void PlayHumanDisc(int column, int slot) override { played.emplace_back(column, slot); }
  bool WinBlinking() const override { return blinking; }
  void RestoreKeyFocus() override {}
  void ClearGame() override { calls << "ClearGame"; }
  void ClearSearchInfo() override { calls << "ClearSearchInfo"; }
  void ShowBoardIdle() override { calls << "ShowBoardIdle"; }
  void ShowNewBoard() override { calls << "ShowNewBoard"; }
  void SetIdleControls(bool idle) override { calls << (idle ? "SetIdleControls(on)" : "SetIdleControls(off)"); }
  QAction* ModeEntry(OpponentKind kind) const override { return &entries[static_cast<int>(kind)]; }
  void ShowMode(OpponentKind kind) override { shownMode = kind; }
  bool NetworkModeOn() const override { return networkMode; }
  bool RemoteToMove() const override { return remoteToMove; }
  void SendIfNetworkGame(const std::string& text, bool) override { sent.push_back(text); }
  void ToggleNetworkPlay() override { ++networkToggles; }

  mutable std::array<QAction, 5> entries;  // in the order of OpponentKind
  bool inReport = false;
  bool blinking = false;
  bool networkMode = false;
  bool remoteToMove = false;
  QStringList calls;
  std::vector<std::pair<int, int>> played;
  std::vector<std::string> sent;
  OpponentKind shownMode = OpponentKind::PlayerEngine;
  int networkToggles = 0;
};

std::string ShownStatus;

// The engine's shared state as a fresh program has it, and the status bar captured.
class FakeViewScope {
 public:
  FakeViewScope() : saved_(StatusTexts) {
    ResetGameState();
    MainEngine.GameOver = false;
    Flags.EngineBusy = 0;
    Flags.RandomOpeningRunning = 0;
    ShownStatus.clear();
    StatusTexts.first = [](const std::string& text) { ShownStatus = text; };
    StatusTexts.second = [](const std::string&) {};
  }
  ~FakeViewScope() {
    StatusTexts = saved_;
    ResetGameState();
    MainEngine.GameOver = false;
    Flags.EngineBusy = 0;
    Options.OpponentMode = OpponentKind::PlayerEngine;
  }

 private:
  StatusTextSink saved_;
};

enum class Refusal { None, EngineStillBusy, WinBlink, GameOver, EngineMatch, PeerToMove };

}  // namespace

Q_DECLARE_METATYPE(Refusal)

class GameControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void humanAgainstEngineFromBoardClicks();
  void humanAgainstTheRealEngine();
  void clickWhileEngineThinksStopsItAndPlaysTheClick();
  void keyFieldKeys_data();
  void keyFieldKeys();
  void keysOfTheBusyEngine();
  void takeBackAndReplayDoNotStartTheEngine();
  void clicksRefusedDuringBlinkAndAfterWin();
  void twoPlayerMode();
  void engineFirstModeMovesAtOnceAndAtEveryNewGame();
  void forceMoveInTwoPlayerModeHandsTheSideToMoveToTheEngine();
  void engineMatchPlaysGamesAndStopsWhenAnotherModeIsChosen();
  void closeArrivingDuringAWaitRunsAfterIt();
  void closingWhileEngineThinksEndsWithinTheWait_data();
  void closingWhileEngineThinksEndsWithinTheWait();
  void fakeViewClickRefusals_data();
  void fakeViewClickRefusals();
  void fakeViewNewGame_data();
  void fakeViewNewGame();
  void fakeViewModeChoiceMarksOneEntry();
};

void GameControllerTest::fakeViewClickRefusals_data() {
  QTest::addColumn<Refusal>("refusal");
  QTest::addColumn<bool>("wouldPlay");  // the board's faint disc
  QTest::newRow("accepted") << Refusal::None << true;
  // An engine that did not stop within the wait keeps the position; the faint disc cannot
  // know that the stop will fail.
  QTest::newRow("engine still busy") << Refusal::EngineStillBusy << true;
  QTest::newRow("win blink") << Refusal::WinBlink << false;
  QTest::newRow("game over") << Refusal::GameOver << false;
  QTest::newRow("engine against engine") << Refusal::EngineMatch << false;
  QTest::newRow("network peer to move") << Refusal::PeerToMove << false;
}

void GameControllerTest::fakeViewClickRefusals() {
  QFETCH(Refusal, refusal);
  QFETCH(bool, wouldPlay);
  FakeViewScope scope;
  FakeView view;
  GameController controller(view);
  controller.ChooseMode(
      view.ModeEntry(refusal == Refusal::EngineMatch ? OpponentKind::EngineEngine : OpponentKind::TwoPlayers));
  MainEngine.Cell(4, 6) = Red;  // the disc lands on top of it
  Flags.EngineBusy = refusal == Refusal::EngineStillBusy;
  view.blinking = refusal == Refusal::WinBlink;
  MainEngine.GameOver = refusal == Refusal::GameOver;
  view.networkMode = view.remoteToMove = refusal == Refusal::PeerToMove;
  view.sent.clear();

  QCOMPARE(controller.ClickWouldPlay(4), wouldPlay);
  controller.PlayHumanMove(4, 1);
  if (refusal != Refusal::None) {
    QVERIFY(view.played.empty());
    QVERIFY(view.sent.empty());
    return;
  }
  QCOMPARE(view.played, (std::vector<std::pair<int, int>>{{4, 5}}));
  QCOMPARE(view.sent, std::vector<std::string>{MoveMessage(4)});
}

void GameControllerTest::fakeViewNewGame_data() {
  QTest::addColumn<bool>("full");
  QTest::addColumn<bool>("inReport");
  QTest::addColumn<QStringList>("calls");
  QTest::addColumn<bool>("toldPeer");
  const QStringList cleared = {"ClearGame", "ShowNewBoard"};
  const QStringList full = {"ClearGame", "ClearSearchInfo", "SetIdleControls(on)", "ShowBoardIdle", "ShowNewBoard"};
  QTest::newRow("the user's new game") << true << false << full << true;
  QTest::newRow("the engine's match, inside its report") << true << true << full << true;
  // The engine clears the board inside its own command: the controls stay locked and what it
  // shows of its search stays.
  QTest::newRow("the engine's cleared board") << false << true << cleared << false;
}

void GameControllerTest::fakeViewNewGame() {
  QFETCH(bool, full);
  QFETCH(bool, inReport);
  QFETCH(QStringList, calls);
  QFETCH(bool, toldPeer);
  FakeViewScope scope;
  FakeView view;
  GameController controller(view);
  controller.RememberMode(view.ModeEntry(OpponentKind::PlayerEngine));
  MainEngine.Cell(3, 6) = Yellow;
  MainEngine.Cell(3, 5) = Red;
  MainEngine.MoveCount = 2;
  MainEngine.GameOver = true;
  Flags.EngineBusy = 1;
  view.inReport = inReport;

  controller.NewGame(full);
  QCOMPARE(view.calls, calls);
  QCOMPARE(int(MainEngine.MoveCount), 0);
  QCOMPARE(MainEngine.Cell(3, 6), Empty);
  QVERIFY(!MainEngine.GameOver);
  QVERIFY(!Flags.EngineBusy);
  QCOMPARE(ShownStatus, MessageText("_newgame"));
  QCOMPARE(view.sent, toldPeer ? std::vector<std::string>{"N"} : std::vector<std::string>{});
}

void GameControllerTest::fakeViewModeChoiceMarksOneEntry() {
  FakeViewScope scope;
  FakeView view;
  GameController controller(view);
  QAction* playerEngine = view.ModeEntry(OpponentKind::PlayerEngine);
  playerEngine->setChecked(true);
  controller.RememberMode(playerEngine);

  controller.SwitchToTwoPlayers();
  QCOMPARE(controller.Mode(), OpponentKind::TwoPlayers);
  QCOMPARE(view.shownMode, OpponentKind::TwoPlayers);
  QVERIFY(!playerEngine->isChecked());
  QVERIFY(view.ModeEntry(OpponentKind::TwoPlayers)->isChecked());
  QVERIFY(Flags.TwoPlayerMode);
  QCOMPARE(ShownStatus, MessageText("_twoplayers"));

  // A second click on the marked entry keeps its mark; network mode opens the network panel.
  controller.ChooseMode(view.ModeEntry(OpponentKind::TwoPlayers));
  QVERIFY(view.ModeEntry(OpponentKind::TwoPlayers)->isChecked());
  controller.ChooseMode(view.ModeEntry(OpponentKind::Network));
  QCOMPARE(view.networkToggles, 1);
  QVERIFY(!view.ModeEntry(OpponentKind::TwoPlayers)->isChecked());
  QVERIFY(!Flags.TwoPlayerMode);
  QCOMPARE(ShownStatus, std::string());
}

void GameControllerTest::humanAgainstEngineFromBoardClicks() {
  auto w = MakeWindow(30);
  // Any cell of a column plays into its lowest free slot.
  ClickCell(*w, 4, 1);
  QCOMPARE(MainEngine.Cell(4, 6), Yellow);
  QTRY_COMPARE_WITH_TIMEOUT(int(MainEngine.MoveCount), 2, 5000);
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(MainEngine.Cell(1, 6), Red);  // the scripted engine's first choice
  QCOMPARE(RecordText(), std::string("41"));
  QVERIFY(MainEngine.SideToMove);
  // The engine's move went through the same path: keys match a replay of the moves.
  const uint32_t key = MainEngine.HashKey;
  MainEngine.ResetPosition();
  MainEngine.UpdateHashKeys(4, 6, Yellow);
  MainEngine.UpdateHashKeys(1, 6, Red);
  QCOMPARE(MainEngine.HashKey, key);
  // Its report unlocked the controls again.
  QVERIFY(w->tools.btnBack->isEnabled());
  QVERIFY(!w->tools.btnCancel->isEnabled());
  QCOMPARE(w->board->cursor().shape(), Qt::CrossCursor);
}

void GameControllerTest::humanAgainstTheRealEngine() {
  auto w = MakeWindow();
  w->engine->ComputeMoveFunction = ComputeMove;
  Options.TimePerMove = 20;  // 0.2 s per move keeps the game short
  for (int column : {4, 4, 3}) {
    const int before = MainEngine.MoveCount;
    ClickCell(*w, column, 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(MainEngine.MoveCount), before + 2, 10000);
    QVERIFY(WaitEngineIdle(*w));
  }
  // Every disc went through ApplyMove: the board, the record and the keys agree.
  const std::string moves = RecordText();
  QCOMPARE(moves.size(), size_t(6));
  QCOMPARE(moves.substr(0, 1), std::string("4"));
  const uint32_t key = MainEngine.HashKey;
  MainEngine.ResetPosition();
  for (size_t i = 0; i < moves.size(); ++i) {
    const int column = moves[i] - '0';
    const int slot = DropSlot(column);
    MainEngine.UpdateHashKeys(column, slot, i % 2 ? Red : Yellow);
    MainEngine.Cell(column, slot) = i % 2 ? Red : Yellow;
  }
  QCOMPARE(MainEngine.HashKey, key);
  QVERIFY(w->tools.btnBack->isEnabled());
  QVERIFY(!w->tools.btnCancel->isEnabled());
  QVERIFY(w->status->Text1().startsWith(" " + QString::fromStdString(MessageText("_mymove"))));
}

void GameControllerTest::clickWhileEngineThinksStopsItAndPlaysTheClick() {
  auto w = MakeWindow(-1);
  ClickCell(*w, 4, 6);
  QTRY_VERIFY(scripted::Thinking);
  QVERIFY(!w->tools.btnBack->isEnabled());  // locked by the engine's report
  QVERIFY(w->tools.btnCancel->isEnabled());
  QCOMPARE(w->board->cursor().shape(), Qt::WaitCursor);

  ClickCell(*w, 3, 2);
  // The computation ended without its move; the click is red's disc; the engine then
  // starts again for yellow.
  QCOMPARE(RecordText(), std::string("43"));
  QCOMPARE(MainEngine.Cell(3, 6), Red);
  QTRY_COMPARE(scripted::Starts.load(), 2);
  QTRY_VERIFY(scripted::Thinking);
  w->controller.CancelEngine();
  QVERIFY(!scripted::Thinking);
  QCOMPARE(int(MainEngine.MoveCount), 2);
  QVERIFY(w->tools.btnBack->isEnabled());
}

void GameControllerTest::keyFieldKeys_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("record");
  QTest::addColumn<int>("moveCount");
  QTest::addColumn<bool>("open");
  // Two-player mode, so only the keys move discs.
  QTest::newRow("column keys") << "4437"
                               << "4437" << 4 << true;
  QTest::newRow("upper case is the same") << "4B"
                                          << "4" << 0 << true;
  QTest::newRow("take back keeps the tail") << "443bb"
                                            << "443" << 1 << true;
  QTest::newRow("forward replays the tail") << "443bbf"
                                            << "443" << 2 << true;
  QTest::newRow("a new move cuts the tail") << "443bb5"
                                            << "45" << 2 << true;
  QTest::newRow("new game") << "443n"
                            << "" << 0 << true;
  QTest::newRow("cancel only while busy") << "4a3"
                                          << "43" << 2 << true;
  QTest::newRow("other letters do nothing") << "4xy3"
                                            << "43" << 2 << true;
  QTest::newRow("a full column does nothing") << "1111111"
                                              << "111111" << 6 << true;
  QTest::newRow("quit") << "4q"
                        << "4" << 1 << false;
}

void GameControllerTest::keyFieldKeys() {
  QFETCH(QString, keys);
  QFETCH(QString, record);
  QFETCH(int, moveCount);
  QFETCH(bool, open);
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  for (QChar key : keys) TypeKey(*w, key.toLatin1());
  QCOMPARE(QString::fromStdString(RecordText()), record);
  QCOMPARE(int(MainEngine.MoveCount), moveCount);
  QCOMPARE(w->isVisible(), open);
  QCOMPARE(w->engine != nullptr, open);
  QCOMPARE(scripted::Starts.load(), 0);
}

void GameControllerTest::keysOfTheBusyEngine() {
  auto w = MakeWindow(-1);
  TypeKey(*w, '4');
  QTRY_VERIFY(scripted::Thinking);
  // While the engine computes, the move, take-back and forward keys do nothing ...
  for (char key : {'3', 'b', 'f'}) TypeKey(*w, key);
  QVERIFY(scripted::Thinking);
  QCOMPARE(RecordText(), std::string("4"));
  // ... and the shortcuts of the locked menus neither.
  QTest::keyClick(w->edtFocus, Qt::Key_B, Qt::ControlModifier);
  QTest::keyClick(w->edtFocus, Qt::Key_F12);
  QCOMPARE(int(MainEngine.MoveCount), 1);
  QVERIFY(scripted::Thinking);
  QCOMPARE(w->engine->EngineCommand, EngineCommandCode::ComputeMove);
  // "z" would play now, but it is one of the locked keys; "a" cancels without a move.
  TypeKey(*w, 'a');
  QVERIFY(!scripted::Thinking);
  QCOMPARE(int(MainEngine.MoveCount), 1);
  QVERIFY(w->tools.btnBack->isEnabled());
  // "ziehen" while thinking plays the best move so far at once.
  TypeKey(*w, 'z');  // idle in "Spieler - Rechner": the engine moves for red
  QTRY_VERIFY(scripted::Thinking);
  w->controller.ForceEngineMove();
  QCOMPARE(RecordText(), std::string("41"));
  // "n" starts a new game even while the engine computes.
  TypeKey(*w, '5');
  QTRY_VERIFY(scripted::Thinking);
  TypeKey(*w, 'n');
  QCOMPARE(int(MainEngine.MoveCount), 0);
  QVERIFY(!scripted::Thinking);
  QVERIFY(w->tools.btnBack->isEnabled());
}

void GameControllerTest::takeBackAndReplayDoNotStartTheEngine() {
  auto w = MakeWindow();
  for (int column : {4, 4, 3}) {
    ClickCell(*w, column, 1);
    QVERIFY(WaitEngineIdle(*w));
  }
  QCOMPARE(RecordText(), std::string("414131"));
  const int starts = scripted::Starts;
  const uint32_t key = MainEngine.HashKey;

  w->menus.miBack->trigger();
  w->menus.miBack->trigger();
  w->menus.miBack->trigger();
  QCOMPARE(int(MainEngine.MoveCount), 3);
  QCOMPARE(w->board->LastMoveCell(), std::make_pair(4, 5));
  w->menus.miFor->trigger();
  w->menus.miLast->trigger();
  QCOMPARE(int(MainEngine.MoveCount), 6);
  QCOMPARE(MainEngine.HashKey, key);
  w->menus.miFirst->trigger();
  QCOMPARE(int(MainEngine.MoveCount), 0);
  QCOMPARE(w->board->LastMoveCell(), std::make_pair(-1, -1));
  QCOMPARE(RecordText(), std::string("414131"));
  QTest::qWait(50);
  QCOMPARE(scripted::Starts.load(), starts);
  QCOMPARE(w->status->Text1(), " " + QString::fromStdString(MessageText("_moveback")));
}

void GameControllerTest::clicksRefusedDuringBlinkAndAfterWin() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  for (char key : std::string("1727374")) TypeKey(*w, key);
  QVERIFY(MainEngine.GameOver);
  QVERIFY(w->board->BlinkRunning());
  QCOMPARE(w->status->Text1(), " " + QString::fromStdString(MessageText("_yellow") + " " + MessageText("_gewinnt")));
  const uint32_t key = MainEngine.HashKey;

  // During the blink: no disc, no take back by menu, button or key.
  QTRY_VERIFY(!w->tools.btnBack->isEnabled());
  ClickCell(*w, 5, 6);
  TypeKey(*w, 'b');
  w->menus.miBack->trigger();
  QCOMPARE(int(MainEngine.MoveCount), 7);
  QCOMPARE(MainEngine.HashKey, key);

  // After the blink: the marker is back on the last disc; clicks stay refused.
  QTRY_VERIFY_WITH_TIMEOUT(!w->board->BlinkRunning(), 3000);
  QVERIFY(w->tools.btnBack->isEnabled());
  QCOMPARE(w->board->LastMoveCell(), std::make_pair(4, 6));
  ClickCell(*w, 5, 6);
  TypeKey(*w, '5');
  QCOMPARE(int(MainEngine.MoveCount), 7);
  QCOMPARE(MainEngine.HashKey, key);

  // A take back reopens the game.
  TypeKey(*w, 'b');
  QVERIFY(!MainEngine.GameOver);
  TypeKey(*w, '5');
  QCOMPARE(RecordText(), std::string("1727375"));
}

void GameControllerTest::twoPlayerMode() {
  auto w = MakeWindow();
  QTest::mouseClick(w->tools.btnSpSp, Qt::LeftButton);
  QVERIFY(w->menus.miSpSp->isChecked());
  QVERIFY(!w->menus.miSpRe->isChecked());
  QVERIFY(Flags.TwoPlayerMode);
  QVERIFY(!w->tools.btnSpSp->isEnabled());
  QCOMPARE(w->status->Text1(), " " + QString::fromStdString(MessageText("_twoplayers")));
  for (int column : {4, 4, 5}) ClickCell(*w, column, 6);
  QCOMPARE(RecordText(), std::string("445"));
  QTest::qWait(50);
  QCOMPARE(scripted::Starts.load(), 0);

  w->menus.miSpRe->trigger();
  QVERIFY(!Flags.TwoPlayerMode);
  QVERIFY(w->tools.btnSpSp->isEnabled());
  QCOMPARE(w->status->Text1(), QString(" "));
}

void GameControllerTest::engineFirstModeMovesAtOnceAndAtEveryNewGame() {
  auto w = MakeWindow();
  w->menus.miReSp->trigger();
  QTRY_COMPARE(int(MainEngine.MoveCount), 1);
  QCOMPARE(MainEngine.Cell(1, 6), Yellow);
  QVERIFY(WaitEngineIdle(*w));
  QTest::mouseClick(w->tools.btnNew, Qt::LeftButton);
  QTRY_COMPARE(int(MainEngine.MoveCount), 1);
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(scripted::Starts.load(), 2);
}

void GameControllerTest::forceMoveInTwoPlayerModeHandsTheSideToMoveToTheEngine() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  TypeKey(*w, '4');
  QTest::mouseClick(w->btnForceMove, Qt::LeftButton);
  QVERIFY(w->menus.miSpRe->isChecked());
  QVERIFY(!w->menus.miSpSp->isChecked());
  QTRY_COMPARE(int(MainEngine.MoveCount), 2);
  QVERIFY(WaitEngineIdle(*w));
  // The engine took red; the human plays yellow and the engine answers again.
  ClickCell(*w, 4, 6);
  QTRY_COMPARE(int(MainEngine.MoveCount), 4);
  QCOMPARE(RecordText(), std::string("4141"));
}

void GameControllerTest::engineMatchPlaysGamesAndStopsWhenAnotherModeIsChosen() {
  auto w = MakeWindow(1);
  w->menus.miReRe->trigger();
  // The scripted engine fills column 1, then column 2, ...: yellow wins along the bottom row
  // in column 4 with its 19th disc... the exact ply does not matter, a finished game does.
  QTRY_VERIFY_WITH_TIMEOUT(MainEngine.GameOver, 5000);
  // Board input is refused during the match.
  const int beforeClick = MainEngine.MoveCount;
  ClickCell(*w, 7, 6);
  QVERIFY(MainEngine.Cell(7, 6) == Empty || MainEngine.MoveCount != beforeClick + 1);
  // The click stopped the match (its cancel step); a full new game resumes it.
  QVERIFY(WaitEngineIdle(*w));
  w->controller.StartNewGame();
  QTRY_VERIFY_WITH_TIMEOUT(MainEngine.MoveCount > 3, 5000);
  // After the win the engine starts the next game by itself.
  QTRY_VERIFY_WITH_TIMEOUT(MainEngine.GameOver, 5000);
  QTRY_VERIFY_WITH_TIMEOUT(!MainEngine.GameOver && MainEngine.MoveCount < 10, 5000);

  w->menus.miSpRe->trigger();
  QVERIFY(w->engine->IsIdle());
  const std::string stopped = RecordText();
  QTest::qWait(100);
  QCOMPARE(RecordText(), stopped);
  QVERIFY(w->menus.miSpRe->isChecked());
  QVERIFY(!w->menus.miReRe->isChecked());
}

void GameControllerTest::closeArrivingDuringAWaitRunsAfterIt() {
  auto w = MakeWindow(-1);
  ClickCell(*w, 4, 6);
  QTRY_VERIFY(scripted::Thinking);
  // The timer fires inside the wait for the engine; the engine object must outlive that wait.
  QTimer::singleShot(0, w.get(), &QWidget::close);
  w->controller.CancelEngine();
  QVERIFY(!scripted::Thinking);
  QVERIFY(w->engine != nullptr);  // not released under the wait's feet
  QTRY_VERIFY(!w->isVisible());
  QVERIFY(!w->engine);
}

void GameControllerTest::closingWhileEngineThinksEndsWithinTheWait_data() {
  QTest::addColumn<bool>("realEngine");
  QTest::newRow("scripted engine thinking until stopped") << false;
  QTest::newRow("real engine without a time limit") << true;
}

void GameControllerTest::closingWhileEngineThinksEndsWithinTheWait() {
  QFETCH(bool, realEngine);
  auto w = MakeWindow(-1);
  if (realEngine) w->engine->ComputeMoveFunction = ComputeMove;
  // Without a time limit and without the databases' early stop the engine thinks until stopped.
  Options.InfiniteTime = realEngine;
  const bool useBook = MainEngine.UseBook;
  MainEngine.UseBook = !realEngine;
  ClickCell(*w, 4, 6);
  QTRY_VERIFY(Flags.EngineBusy);
  QTest::qWait(200);
  QCOMPARE(int(MainEngine.MoveCount), 1);
  QElapsedTimer clock;
  clock.start();
  QVERIFY(w->close());
  Options.InfiniteTime = false;
  MainEngine.UseBook = useBook;
  QVERIFY(clock.elapsed() < 3000);
  QVERIFY(!w->engine);
  QVERIFY(!Flags.EngineBusy);
  QCOMPARE(int(MainEngine.MoveCount), 1);
}

QTEST_MAIN(GameControllerTest)
#include "game_controller_test.moc"
