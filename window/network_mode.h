// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Network mode of the main window: "Netzwerk" shows the chat and its options instead of the
// time and info panels, keeps the engine's commands off while a peer is the opponent, and
// carries the peer's game actions (new game, take back, forward, a disc) to the game. It owns
// the network panels and the connection (NetworkPlay).
#pragma once

#include <QObject>
#include <memory>

#include "net/chat_controls.h"
#include "net/network_play.h"

class BoardView;
class QFrame;
class QToolButton;
class QWidget;
class StatusFields;
struct MainMenus;
struct ToolBar;

// What network mode asks of the window.
class NetworkModeHost {
 public:
  virtual ~NetworkModeHost() = default;
  virtual void NewGameFull() = 0;          // the click action of "Neues Spiel"; in network mode it tells the peer
  virtual void ChooseTwoPlayerMode() = 0;  // "Spieler - Spieler": the peer plays one side
  // "Zug zurück" and "Zug vor" through their enabled controls.
  virtual void TakeBack() = 0;
  virtual void ReplayNextMove() = 0;
  // The peer's disc into `column` (1..7), as a click on its column button, counted as the
  // peer's for the statistics.
  virtual void DropRemoteDisc(int column) = 0;
  // The client width that reaches to the right edge of `panel` as designed.
  virtual void FitClientTo(const QWidget* panel) = 0;
  virtual bool EngineBusy() const = 0;  // a command runs
  virtual void RemoteTurnChanged() {}   // whose turn it is between the two programs
};

// The window's widgets network mode shows, hides, enables and writes to.
struct NetworkModeWidgets {
  QWidget* window = nullptr;  // the dialogs' parent; held from drawing while a read is applied
  QWidget* client = nullptr;
  QFrame* pnlNetz = nullptr;  // empty and hidden; filled with the chat here
  QWidget* pnlNormalPlay = nullptr;
  QToolButton* btnHint = nullptr;
  const MainMenus* menus = nullptr;
  const ToolBar* tools = nullptr;
  BoardView* board = nullptr;
  StatusFields* status = nullptr;
};

class NetworkMode : public QObject, private NetworkHost {
 public:
  // Builds the chat and option panels and wires "Netzwerk", "verbinden" and "trennen".
  NetworkMode(NetworkModeHost& host, const NetworkModeWidgets& widgets);

  NetworkPlay& Play() { return *play_; }
  const NetworkPanels& Panels() const { return panels_; }

  bool On() const { return play_->NetworkMode(); }
  bool RemoteToMove() const { return play_->RemoteToMove(); }
  void SendIfNetworkGame(const std::string& text, bool turnFlag) { play_->SendIfNetworkGame(text, turnFlag); }

  // "Netzwerk": stops the engine, starts a new game and enters or leaves network mode.
  void Toggle();
  // Shows or hides the network panels and listens or stops; the engine's commands follow.
  void SetOn(bool on);
  // The window has just enabled its idle controls: in network mode the engine's go off again.
  void HoldEngineControlsOff();

 private:
  void KeepEngineControlsOff(bool on);

  // NetworkHost: what the peer's messages do to this window. The game actions tell whether
  // the board changed, by the one count every disc in or out changes.
  void NetNewGame() override;
  bool NetTakeBack() override;
  bool NetForward() override;
  bool NetDropDisc(int column) override;
  void NetBoardCursor(bool noEntry) override;
  void NetRepaint() override;
  void NetHoldRepaint(bool hold) override;
  void NetConnectedButtons(bool connected) override;
  QWidget* NetDialogParent() override;
  void NetStatusText(const std::string& text) override;

  NetworkModeHost& host_;
  NetworkModeWidgets widgets_;
  NetworkPanels panels_;
  std::unique_ptr<NetworkPlay> play_;  // last: it goes first, as its handlers call back into this object
};
