// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Network play: the listening socket sockServer and the client socket sockClient on the
// window's thread, the connection states and their status texts, the messages in both
// directions, RemoteToMove and the chat. The window supplies its game actions through
// NetworkHost; the window's controls of network mode stay with the window.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/chat_controls.h"
#include "net/connection_reset.h"
#include "net/net_message.h"
#include "net/net_receiver.h"

// What network play asks of the main window.
class NetworkHost {
 public:
  virtual ~NetworkHost() = default;
  virtual void NetNewGame() = 0;             // NewGame in its full form
  virtual bool NetTakeBack() = 0;            // the action of "Zug zurück"; true when a move went
  virtual bool NetForward() = 0;             // the action of "Zug vor"; true when a move came back
  virtual bool NetDropDisc(int column) = 0;  // a click on the column button 1..7; true when played
  virtual void NetBoardCursor(bool noEntry) = 0;
  virtual void NetRepaint() = 0;  // at once
  // While held, nothing of the window is drawn; the release draws it once.
  virtual void NetHoldRepaint(bool hold) = 0;
  virtual void NetConnectedButtons(bool connected) = 0;  // "trennen" instead of "verbinden"
  virtual QWidget* NetDialogParent() = 0;
  // The window's first status field (each window its own, also with two in one process).
  virtual void NetStatusText(const std::string& text) = 0;
};

// The texts of a failed and of an ended connection, by key, and the German texts a language
// file without those keys still shows.
inline constexpr const char* ConnectionErrorKey = "_connerror";
inline constexpr const char* NoConnectionKey = "_noconnection";
inline constexpr const char* ConnectionErrorText = "Verbindungsfehler";
inline constexpr const char* NoConnectionText = "keine Verbindung";
inline constexpr int DefaultNetPort = 1024;

class NetworkPlay : public QObject, private NetMessageTarget {
  Q_OBJECT
 public:
  explicit NetworkPlay(NetworkHost& host, QObject* parent = nullptr);
  ~NetworkPlay() override;

  // Chat view, input line, send and "Farbe wechseln" are wired here.
  void AttachPanels(const NetworkPanels& panels);

  // "Netz"/"Port" of both sockets; a value outside 1..65535 means the default.
  void SetPort(int port);
  int Port() const { return port_; }
  // "Netz"/"Adresse": the address sockServer listens on; empty means every interface. An
  // address that is no address listens nowhere (rather than everywhere by mistake), and
  // network mode says so.
  void SetListenAddress(const std::string& address);
  const QHostAddress& ListenAddress() const { return listenAddress_; }

  bool NetworkMode() const { return networkMode_; }
  void SetNetworkMode(bool on);
  void SetListening(bool on);
  void SendNetMessage(const std::string& text);
  void SendIfNetworkGame(const std::string& text, bool turnFlag);
  void SetRemoteToMove(bool flag) override;
  bool RemoteToMove() const override { return remoteToMove_; }
  bool IsServerSide() const { return isServerSide_; }
  bool ApplyingRemoteMessage() const { return applyingDepth_ > 0; }
  // Applies the messages of one read at once.
  void HandleNetMessage(std::string_view received);
  // Messages read from the connection and not applied yet.
  std::size_t PendingMessages() const { return receiver_.Pending(); }
  // What the connection keeps of a peer's bytes that the window has not read yet: when it is
  // full, TCP holds the peer back.
  static constexpr qint64 ReadBufferSize = static_cast<qint64>(MaxNetRead);

  // Most messages applied in one turn of the event loop; the window's keys and clicks
  // are served between turns.
  static constexpr std::size_t MessagesPerTurn = 32;

  // "verbinden" asks for the partner's address in the dialog "dlgConnect" and connects;
  // "trennen" ends the connection and returns to listening.
  void Connect();
  void Disconnect();
  // "Farbe wechseln": the other side gets the move, and the peer is told.
  void ChangeColour();
  // "senden" and Return in the input line: the line into the chat and to the peer.
  void SendChatLine();

  QString LastHostAddress;

  // States for the window and the tests.
  bool IsListening() const { return sockServer_.isListening(); }
  bool IsConnected() const;

  // Called before the window goes: no handler reaches the window any more.
  void Shutdown();

  // Wraps every change of the game that the connection brings (a message, the new game of a
  // new connection): tests that run two windows in one process swap each window's game in
  // and out here.
  std::function<void()> BeforeApplying;
  std::function<void()> AfterApplying;

 private:
  std::optional<QString> AskHostAddress();
  void ApplyMessage(const NetMessage& message);
  // What the messages act on.
  void NewGame() override { host_.NetNewGame(); }
  bool TakeBack() override { return host_.NetTakeBack(); }
  bool Forward() override { return host_.NetForward(); }
  bool DropDisc(int column) override { return host_.NetDropDisc(column); }
  void ShowChatLine(std::string_view windows1252) override;
  void RefuseMove(int column, MoveRefusal why) override;
  void StartConnectedGame();
  void DropFloodingPeer();
  std::string ListenFailureText() const;
  QTcpSocket* GameConnection() const;
  void Pump();
  void SchedulePump();
  void ConnectedToPeer();
  void ReadAsClient();
  void ClientConnectionError(QAbstractSocket::SocketError error);
  void ClientConnectionClosed();
  void AcceptPeers();
  void ReadAsServer();
  void ServerConnectionError(QAbstractSocket::SocketError error);
  void ServerConnectionClosed();
  void ConnectionEnded(const char* key);
  void CloseServerConnection();

  NetworkHost& host_;
  NetworkPanels panels_;
  QTcpServer sockServer_;
  QTcpSocket sockClient_;
  QPointer<QTcpSocket> serverConnection_;  // the game connection sockServer accepted
  ConnectionResetWatch clientReset_;
  ConnectionResetWatch serverReset_;
  QHostAddress listenAddress_ = QHostAddress::Any;
  std::string listenAddressText_;  // as the settings give it
  NetReceiver receiver_;           // read, split, collapsed, not applied yet
  bool pumping_ = false;
  bool pumpScheduled_ = false;
  int port_ = DefaultNetPort;
  bool networkMode_ = false;
  bool remoteToMove_ = false;
  bool isServerSide_ = false;
  int applyingDepth_ = 0;             // a message handled inside another's move counts the nesting
  const char* pendingEnd_ = nullptr;  // the text key of a connection end reported while a message was applied
  int lookupId_ = -1;
  bool shutDown_ = false;
};
