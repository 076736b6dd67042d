// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/network_mode.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "engine/services/main_engine.h"
#include "window/board_view.h"
#include "window/info_display.h"
#include "window/menus.h"
#include "window/network_panels.h"
#include "window/tool_bar.h"

// Switches the window between ordinary play and play against a peer, and turns the peer's messages
// into calls on the host. Toggle starts a new game and then calls SetOn, which swaps the panels,
// informs NetworkPlay and sets the engine's controls through KeepEngineControlsOff. In the other
// direction NetworkPlay calls the Net functions, which act on the game through the host and judge
// the result by MainEngine.MoveCount.
NetworkMode::NetworkMode(NetworkModeHost& host, const NetworkModeWidgets& widgets)
    : host_(host),
      widgets_(widgets),
      panels_(BuildNetworkPanels(widgets.pnlNetz, widgets.client)),
      play_(std::make_unique<NetworkPlay>(static_cast<NetworkHost&>(*this))) {
  // NetworkPlay was constructed without the panels, so it receives them before a button can call
  // Connect.
  play_->AttachPanels(panels_);
  const ToolBar& t = *widgets_.tools;
  connect(t.btnNetz, &QToolButton::clicked, this, [this] { Toggle(); });
  connect(t.btnConnect, &QPushButton::clicked, this, [this] { play_->Connect(); });
  connect(t.btnDisconnect, &QPushButton::clicked, this, [this] { play_->Disconnect(); });
}

void NetworkMode::Toggle() {
  // Raised before the new game so that a running search is told to end first. Relaxed order is
  // enough for a bare flag that publishes no other data.
  MainEngine.StopSearch.store(1, std::memory_order_relaxed);
  host_.NewGameFull();  // in network mode this tells the peer first
  // isHidden asks for the panel's own state, so the answer holds even while the window around it
  // is not on screen. The new game above comes before SetOn(false), while the mode that lets the
  // peer hear of it is still on.
  if (!panels_.pnlNetz->isHidden()) {
    host_.FitClientTo(widgets_.pnlNormalPlay);
    SetOn(false);
    return;
  }
  host_.ChooseTwoPlayerMode();
  SetOn(true);
  widgets_.tools->btnCancel->setEnabled(false);
  host_.FitClientTo(panels_.pnlNetz);
}

void NetworkMode::SetOn(bool on) {
  const MainMenus& m = *widgets_.menus;
  const ToolBar& t = *widgets_.tools;
  panels_.pnlNetz->setVisible(on);
  panels_.pnlNetOptions->setVisible(on);
  widgets_.pnlNormalPlay->setVisible(!on);
  t.btnConnect->setVisible(on);
  // Either way the buttons start from the unconnected state; NetConnectedButtons shows this one
  // once there is a connection.
  t.btnDisconnect->hide();
  play_->SetNetworkMode(on);
  KeepEngineControlsOff(on);
  for (QAction* entry : {m.miSavePos, m.miNew}) entry->setEnabled(true);
  for (QToolButton* button : {t.btnSave, t.btnBack, t.btnFor, t.btnNew}) button->setEnabled(true);
  if (on) panels_.edtChat->setFocus();
}

void NetworkMode::HoldEngineControlsOff() {
  // Outside network mode nothing may happen here: passing false would enable the whole list and
  // override what the window has just set.
  if (On()) KeepEngineControlsOff(true);
}

void NetworkMode::KeepEngineControlsOff(bool on) {
  const MainMenus& m = *widgets_.menus;
  const ToolBar& t = *widgets_.tools;
  for (QAction* entry : {m.miDelHash, m.miLoadPos, m.mi3new, m.miZiehen, m.miFastLoad, m.miHint})
    entry->setEnabled(!on);
  widgets_.btnHint->setEnabled(!on);
  m.miLook->menuAction()->setEnabled(!on);
  for (QToolButton* button : {t.btnLoad, t.btnSWe, t.btnAllWins, t.btnZieh, t.btnReview}) button->setEnabled(!on);
  // Cancelling is for a running command, and none runs while network mode comes or goes.
  t.btnCancel->setEnabled(!on && host_.EngineBusy());
  // The opponent menu with miNetz disappears along with the options, while btnNetz is left alone
  // and still leads out of the mode.
  m.miOptions->menuAction()->setVisible(!on);
}

// ---- NetworkHost ---------------------------------------------------------------------------

void NetworkMode::NetNewGame() { host_.NewGameFull(); }

bool NetworkMode::NetTakeBack() {
  const int before = MainEngine.MoveCount;
  host_.TakeBack();
  // If the count goes from 7 to 6 the result is true; if the request has no effect it stays 7 and
  // the result is false. The host must finish the change before it returns, or it would go
  // unnoticed.
  return MainEngine.MoveCount != before;
}

bool NetworkMode::NetForward() {
  const int before = MainEngine.MoveCount;
  host_.ReplayNextMove();
  return MainEngine.MoveCount != before;
}

bool NetworkMode::NetDropDisc(int column) {
  const int before = MainEngine.MoveCount;
  host_.DropRemoteDisc(column);
  return MainEngine.MoveCount != before;
}

void NetworkMode::NetBoardCursor(bool noEntry) {
  widgets_.board->SetBoardCursor(noEntry ? Qt::ForbiddenCursor : Qt::CrossCursor);
  // A new cursor goes with a change of turn, so the host is told to renew its turn display too.
  host_.RemoteTurnChanged();
}

void NetworkMode::NetRepaint() { widgets_.board->repaint(); }

// Enabling the updates again asks for one drawing of everything a read changed.
void NetworkMode::NetHoldRepaint(bool hold) { widgets_.window->setUpdatesEnabled(!hold); }

void NetworkMode::NetConnectedButtons(bool connected) {
  widgets_.tools->btnDisconnect->setVisible(connected);
  widgets_.tools->btnConnect->setVisible(!connected);
}

QWidget* NetworkMode::NetDialogParent() { return widgets_.window; }

void NetworkMode::NetStatusText(const std::string& text) {
  widgets_.status->SetStatusText(QString::fromStdString(text));
}
