// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Network play in the main window: the network controls, entering and leaving network
// mode, and the game actions a peer's messages invoke.
#include "engine/core/position.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "window/main_window.h"
#include "window/network_panels.h"

void Tmainform::BuildNetworkControls() {
  net = BuildNetworkPanels(pnlNetz, client);
  network = std::make_unique<NetworkPlay>(*this);
  network->AttachPanels(net);
  connect(tools.btnNetz, &QToolButton::clicked, this, [this] { ToggleNetworkPlay(); });
  connect(tools.btnConnect, &QPushButton::clicked, this, [this] { network->btnConnectClick(); });
  connect(tools.btnDisconnect, &QPushButton::clicked, this, [this] { network->btnDisconnectClick(); });
}

bool Tmainform::NetworkModeOn() const { return network && network->NetworkMode(); }

void Tmainform::ToggleNetworkPlay() {
  MainEngine.StopSearch.store(1, std::memory_order_relaxed);
  controller.NewGame(true);  // in network mode this tells the peer first
  if (!net.pnlNetz->isHidden()) {
    clientLayout->FitClientTo(pnlNormalPlay);
    SetNetworkMode(false);
    return;
  }
  controller.ChooseMode(menus.miSpSp);
  SetNetworkMode(true);
  tools.btnCancel->setEnabled(false);
  clientLayout->FitClientTo(net.pnlNetz);
}

void Tmainform::SetNetworkMode(bool on) {
  net.pnlNetz->setVisible(on);
  net.pnlNetOptions->setVisible(on);
  pnlNormalPlay->setVisible(!on);
  tools.btnConnect->setVisible(on);
  tools.btnDisconnect->hide();
  network->SetNetworkMode(on);
  KeepEngineControlsOff(on);
  for (QAction* entry : {menus.miSavePos, menus.miNew}) entry->setEnabled(true);
  for (QToolButton* button : {tools.btnSave, tools.btnBack, tools.btnFor, tools.btnNew}) button->setEnabled(true);
  if (on) net.edtChat->setFocus();
}

void Tmainform::KeepEngineControlsOff(bool on) {
  for (QAction* entry :
       {menus.miDelHash, menus.miLoadPos, menus.mi3new, menus.miZiehen, menus.miFastLoad, menus.miHint})
    entry->setEnabled(!on);
  btnHint->setEnabled(!on);
  menus.miLook->menuAction()->setEnabled(!on);
  for (QToolButton* button : {tools.btnLoad, tools.btnSWe, tools.btnAllWins, tools.btnZieh, tools.btnReview})
    button->setEnabled(!on);
  // Cancelling is for a running command, and none runs while network mode comes or goes.
  tools.btnCancel->setEnabled(!on && engine && !engine->IsIdle());
  menus.miOptions->menuAction()->setVisible(!on);
}

// ---- NetworkHost ---------------------------------------------------------------------------

void Tmainform::NetNewGame() { controller.NewGame(true); }
// Each tells whether the board changed, by the one count every disc in or out changes.
bool Tmainform::NetTakeBack() {
  const int before = MainEngine.MoveCount;
  TakeBack();
  return MainEngine.MoveCount != before;
}

bool Tmainform::NetForward() {
  const int before = MainEngine.MoveCount;
  ReplayNextMove();
  return MainEngine.MoveCount != before;
}

bool Tmainform::NetDropDisc(int column) {
  const int before = MainEngine.MoveCount;
  playerOptions->Results().SetRemoteMoveArriving(true);  // the peer's disc, for the statistics
  controller.DropInColumn(column);
  playerOptions->Results().SetRemoteMoveArriving(false);
  return MainEngine.MoveCount != before;
}

void Tmainform::NetBoardCursor(bool noEntry) { board->SetBoardCursor(noEntry ? Qt::ForbiddenCursor : Qt::CrossCursor); }

void Tmainform::NetRepaint() { board->repaint(); }

// Enabling the updates again asks for one drawing of everything a read changed.
void Tmainform::NetHoldRepaint(bool hold) { setUpdatesEnabled(!hold); }

void Tmainform::NetConnectedButtons(bool connected) {
  tools.btnDisconnect->setVisible(connected);
  tools.btnConnect->setVisible(!connected);
}

QWidget* Tmainform::NetDialogParent() { return this; }

void Tmainform::NetStatusText(const std::string& text) { status->SetStatusText(QString::fromStdString(text)); }
