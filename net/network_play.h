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

#include "network_panels.h"

// What network play asks of the main window.
class NetworkHost {
 public:
  virtual ~NetworkHost() = default;
  virtual void NetNewGame() = 0;              // NewGame in its full form
  virtual void NetTakeBack() = 0;             // the action of "Zug zurück"
  virtual void NetForward() = 0;              // the action of "Zug vor"
  virtual void NetDropDisc(int column) = 0;   // a click on the column button 1..7
  virtual void NetBoardCursor(bool noEntry) = 0;  // and repaint at once
  virtual void NetConnectedButtons(bool connected) = 0;  // "trennen" instead of "verbinden"
  virtual QWidget* NetDialogParent() = 0;
  // The window's first status field (each window its own, also with two in one process).
  virtual void NetStatusText(const std::string& text) = 0;
};

// The fixed texts of network errors (not from the language file).
inline constexpr const char* ConnectionErrorText = "Verbindungsfehler";
inline constexpr const char* NoConnectionText = "keine Verbindung";
inline constexpr int DefaultNetPort = 1024;

class NetworkPlay : public QObject {
  Q_OBJECT
 public:
  explicit NetworkPlay(NetworkHost& host, QObject* parent = nullptr);
  ~NetworkPlay() override;

  // Chat view, input line, send and "Farbe wechseln" are wired here.
  void AttachPanels(const NetworkPanels& panels);

  // "Netz"/"Port" of both sockets; a value outside 1..65535 means the default.
  void SetPort(int port);
  int Port() const { return port_; }
  // The address sockServer listens on: every interface, unless the environment variable
  // KORBALT_LISTEN_ADDRESS names one (tests and local trials keep to the loopback).
  void SetListenAddress(const QHostAddress& address) { listenAddress_ = address; }

  bool NetworkMode() const { return networkMode_; }
  void SetNetworkMode(bool on);
  void SetListening(bool on);
  void SendNetMessage(const std::string& text);
  void SendIfNetworkGame(const std::string& text, bool turnFlag);
  void SetRemoteToMove(bool flag);
  bool RemoteToMove() const { return remoteToMove_; }
  bool IsServerSide() const { return isServerSide_; }
  bool ApplyingRemoteMessage() const { return applyingDepth_ > 0; }
  // Applies the messages of one read.
  void HandleNetMessage(std::string_view received);

  // "verbinden" asks for the partner's address in the dialog "dlgConnect" and connects;
  // "trennen" ends the connection and returns to listening.
  void btnConnectClick();
  void btnDisconnectClick();
  void btnChangeColorClick();
  void btnSendClick();

  QString LastHostAddress;

  // States for the window and the tests.
  bool IsListening() const { return sockServer_.isListening(); }
  bool IsConnected() const;

  // Called before the window goes: no handler reaches the window any more.
  void Shutdown();

  // Wraps every applied message: tests that run two windows in one process swap each
  // window's game in and out here.
  std::function<void()> BeforeApplying;
  std::function<void()> AfterApplying;

 private:
  std::optional<QString> AskHostAddress();
  void ApplyMessage(char kind, const std::string& payload);
  void sockClientConnect();
  void sockClientRead();
  void sockClientError(QAbstractSocket::SocketError error);
  void sockClientDisconnect();
  void sockServerAccept();
  void sockServerClientRead();
  void sockServerClientError(QAbstractSocket::SocketError error);
  void sockServerClientDisconnect();
  void ConnectionEnded(const char* statusText);
  void CloseServerConnection();
  void ShowPeerName(const QString& address);

  NetworkHost& host_;
  NetworkPanels panels_;
  QTcpServer sockServer_;
  QTcpSocket sockClient_;
  QPointer<QTcpSocket> serverConnection_;  // the game connection sockServer accepted
  QHostAddress listenAddress_ = QHostAddress::Any;
  int port_ = DefaultNetPort;
  bool networkMode_ = false;
  bool remoteToMove_ = false;
  bool isServerSide_ = false;
  int applyingDepth_ = 0;  // a message handled inside another's move counts the nesting
  const char* pendingEnd_ = nullptr;  // a connection end reported while a message was applied
  int lookupId_ = -1;
  bool shutDown_ = false;
};
