// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Network mode against a fake window: entering it turns the engine's commands off and
// swaps the panels, leaving it gives them back, and the window's idle controls cannot turn
// the engine's commands on while a peer is the opponent.
#include <QMenuBar>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

#include "window/board_view.h"
#include "window/info_display.h"
#include "window/menus.h"
#include "window/network_mode.h"
#include "window/tool_bar.h"

namespace {

struct FakeWindow : NetworkModeHost {
  void NewGameFull() override { ++newGames; }
  void ChooseTwoPlayerMode() override { ++twoPlayerModes; }
  void TakeBack() override {}
  void ReplayNextMove() override {}
  void DropRemoteDisc(int) override {}
  void FitClientTo(const QWidget* panel) override { fittedTo = panel; }
  bool EngineBusy() const override { return busy; }

  int newGames = 0;
  int twoPlayerModes = 0;
  const QWidget* fittedTo = nullptr;
  bool busy = false;
};

// The widgets of the main window that network mode touches, built as the window builds them.
struct Window {
  Window() {
    auto* bar = new QMenuBar(&window);
    menus = BuildMainMenus(bar);
    client = new QWidget(&window);
    tools = BuildToolBar(client, 634);
    pnlNetz = new QFrame(client);
    pnlNetz->hide();
    pnlNormalPlay = new QFrame(client);
    btnHint = new QToolButton(client);
    board = new BoardView(client, 2, 36, new QLabel(client));
    status = std::make_unique<StatusFields>(new QStatusBar(&window));
    mode = std::make_unique<NetworkMode>(host, NetworkModeWidgets{&window, client, pnlNetz, pnlNormalPlay, btnHint,
                                                                  &menus, &tools, board, status.get()});
    // A free port on the loopback, so that entering network mode listens nowhere else.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    mode->Play().SetPort(probe.serverPort());
    mode->Play().SetListenAddress("127.0.0.1");
  }

  // The engine's commands: off in network mode, on outside it.
  std::vector<bool> EngineControls() const {
    std::vector<bool> on;
    for (const QAction* entry :
         {menus.miDelHash, menus.miLoadPos, menus.mi3new, menus.miZiehen, menus.miFastLoad, menus.miHint})
      on.push_back(entry->isEnabled());
    on.push_back(menus.miLook->menuAction()->isEnabled());
    on.push_back(menus.miOptions->menuAction()->isVisible());
    for (const QWidget* button : std::initializer_list<const QWidget*>{
             btnHint, tools.btnLoad, tools.btnSWe, tools.btnAllWins, tools.btnZieh, tools.btnReview})
      on.push_back(button->isEnabled());
    return on;
  }

  FakeWindow host;
  QWidget window;
  MainMenus menus;
  QWidget* client = nullptr;
  ToolBar tools;
  QFrame* pnlNetz = nullptr;
  QFrame* pnlNormalPlay = nullptr;
  QToolButton* btnHint = nullptr;
  BoardView* board = nullptr;
  std::unique_ptr<StatusFields> status;
  std::unique_ptr<NetworkMode> mode;
};

const std::vector<bool> AllOn(14, true);
const std::vector<bool> AllOff(14, false);

}  // namespace

class NetworkModeTest : public QObject {
  Q_OBJECT

 private slots:
  void enteringAndLeavingSwapsPanelsAndEngineControls_data() {
    QTest::addColumn<bool>("engineBusy");
    QTest::newRow("idle engine") << false;
    QTest::newRow("busy engine") << true;
  }

  void enteringAndLeavingSwapsPanelsAndEngineControls() {
    QFETCH(bool, engineBusy);
    Window w;
    w.host.busy = engineBusy;
    QCOMPARE(w.EngineControls(), AllOn);

    w.mode->Toggle();
    QVERIFY(w.mode->On());
    QVERIFY(w.mode->Play().IsListening());
    QCOMPARE(w.host.newGames, 1);
    QCOMPARE(w.host.twoPlayerModes, 1);
    QCOMPARE(w.host.fittedTo, w.pnlNetz);
    QCOMPARE(w.EngineControls(), AllOff);
    QVERIFY(!w.tools.btnCancel->isEnabled());  // even while the engine still stops
    QVERIFY(!w.pnlNetz->isHidden());
    QVERIFY(!w.mode->Panels().pnlNetOptions->isHidden());
    QVERIFY(w.pnlNormalPlay->isHidden());
    QVERIFY(!w.tools.btnConnect->isHidden());
    QVERIFY(w.tools.btnDisconnect->isHidden());

    w.mode->Toggle();
    QVERIFY(!w.mode->On());
    QVERIFY(!w.mode->Play().IsListening());
    QCOMPARE(w.host.newGames, 2);  // the peer hears of the new game before the mode goes
    QCOMPARE(w.host.twoPlayerModes, 1);
    QCOMPARE(w.host.fittedTo, w.pnlNormalPlay);
    QCOMPARE(w.EngineControls(), AllOn);
    QCOMPARE(w.tools.btnCancel->isEnabled(), engineBusy);
    QVERIFY(w.pnlNetz->isHidden());
    QVERIFY(w.mode->Panels().pnlNetOptions->isHidden());
    QVERIFY(!w.pnlNormalPlay->isHidden());
    QVERIFY(w.tools.btnConnect->isHidden());
  }

  // After a command the window enables every idle control; in network mode the engine's go
  // off again, outside it they stay on.
  void idleControlsLeaveTheEngineOffOnlyInNetworkMode() {
    Window w;
    const auto enableEverything = [&w] {
      for (QAction* entry : {w.menus.miDelHash, w.menus.miLoadPos, w.menus.mi3new, w.menus.miZiehen, w.menus.miFastLoad,
                             w.menus.miHint, w.menus.miLook->menuAction()})
        entry->setEnabled(true);
      w.menus.miOptions->menuAction()->setVisible(true);
      for (QWidget* button : std::initializer_list<QWidget*>{w.btnHint, w.tools.btnLoad, w.tools.btnSWe,
                                                             w.tools.btnAllWins, w.tools.btnZieh, w.tools.btnReview})
        button->setEnabled(true);
    };

    enableEverything();
    w.mode->HoldEngineControlsOff();
    QCOMPARE(w.EngineControls(), AllOn);

    w.mode->Toggle();
    enableEverything();
    w.mode->HoldEngineControlsOff();
    QCOMPARE(w.EngineControls(), AllOff);
  }
};

QTEST_MAIN(NetworkModeTest)
#include "network_mode_test.moc"
