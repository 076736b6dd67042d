// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/network_play.h"

#include <QHostInfo>
#include <QInputDialog>
#include <QSignalBlocker>
#include <QTimer>
#include <chrono>

#include "engine/services/message_texts.h"
#include "net/net_message.h"
#include "settings/windows1252.h"

namespace {

QString Text(const char* key) { return QString::fromStdString(MessageText(key)); }

// A language text with its one "%1" filled in.
std::string TextWith(const char* key, const std::string& value) {
  std::string text = MessageText(key);
  const std::size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

// The connection texts came fixed in German before the language file had them; a language
// file without them still shows those.
std::string ConnectionText(const char* key) {
  const std::string& text = MessageText(key);
  if (!text.empty() && text != "????") return text;
  return std::string(key) == ConnectionErrorKey ? ConnectionErrorText : NoConnectionText;
}

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// An IPv4 peer on a dual-stack socket shows as its plain IPv4 address.
QString NumericAddress(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4).toString() : address.toString();
}

// The "_connectto" text ends in a blank for the connecting side, which puts the host name
// right after it; the accepting side adds one only where the text has none.
std::string WithOneBlank(std::string text) {
  if (text.empty() || text.back() != ' ') text += ' ';
  return text;
}

}  // namespace

NetworkPlay::NetworkPlay(NetworkHost& host, QObject* parent) : QObject(parent), host_(host) {
  sockClient_.setReadBufferSize(ReadBufferSize);
  connect(&sockClient_, &QTcpSocket::connected, this, &NetworkPlay::ConnectedToPeer);
  connect(&sockClient_, &QTcpSocket::readyRead, this, &NetworkPlay::ReadAsClient);
  connect(&sockClient_, &QTcpSocket::errorOccurred, this, &NetworkPlay::ClientConnectionError);
  connect(&sockClient_, &QTcpSocket::disconnected, this, &NetworkPlay::ClientConnectionClosed);
  connect(&sockServer_, &QTcpServer::newConnection, this, &NetworkPlay::AcceptPeers);
}

NetworkPlay::~NetworkPlay() { Shutdown(); }

void NetworkPlay::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
  const QSignalBlocker blockClient(&sockClient_);
  sockClient_.abort();
  sockServer_.close();
  if (serverConnection_) {
    serverConnection_->disconnect(this);
    serverConnection_->abort();
    delete serverConnection_.data();
  }
}

void NetworkPlay::AttachPanels(const NetworkPanels& panels) {
  panels_ = panels;
  connect(panels_.btnSend, &QPushButton::clicked, this, &NetworkPlay::SendChatLine);
  connect(panels_.edtChat, &QLineEdit::returnPressed, this, &NetworkPlay::SendChatLine);
  connect(panels_.btnChangeColor, &QPushButton::clicked, this, &NetworkPlay::ChangeColour);
}

void NetworkPlay::SetListenAddress(const std::string& address) {
  listenAddressText_ = address;
  if (address.empty()) {
    listenAddress_ = QHostAddress::Any;
    return;
  }
  listenAddress_ = QHostAddress(QString::fromStdString(address));  // null when it is no address
}

void NetworkPlay::SetPort(int port) { port_ = port >= 1 && port <= 65535 ? port : DefaultNetPort; }

bool NetworkPlay::IsConnected() const {
  return sockClient_.state() == QAbstractSocket::ConnectedState ||
         (serverConnection_ && serverConnection_->state() == QAbstractSocket::ConnectedState);
}

// ---- Modes and listening -----------------------------------------------------------------

void NetworkPlay::SetNetworkMode(bool on) {
  networkMode_ = on;
  if (!on) SetRemoteToMove(false);
  SetListening(on);
}

void NetworkPlay::SetListening(bool on) {
  if (shutDown_) return;
  {
    // Closing the client here is our own doing: its end is reported by our caller.
    const QSignalBlocker block(&sockClient_);
    sockClient_.abort();
  }
  if (!IsConnected()) receiver_.Reset();
  if (on) {
    if (!sockServer_.isListening() && !listenAddress_.isNull())
      sockServer_.listen(listenAddress_, static_cast<quint16>(port_));
    // A port another program holds: network mode stays on, and connecting still works.
    host_.NetStatusText(sockServer_.isListening() ? MessageText("_listening") : ListenFailureText());
    return;
  }
  sockServer_.close();
  CloseServerConnection();
  host_.NetStatusText("");
  isServerSide_ = false;
}

// Why sockServer does not listen, in words the user can act on.
std::string NetworkPlay::ListenFailureText() const {
  const std::string port = std::to_string(port_);
  if (listenAddress_.isNull()) return TextWith("_badaddress", listenAddressText_);
  switch (sockServer_.serverError()) {
    case QAbstractSocket::AddressInUseError:
      return TextWith("_portbusy", port);
    case QAbstractSocket::SocketAccessError:
      return TextWith("_portdenied", port);
    case QAbstractSocket::SocketAddressNotAvailableError:
      return TextWith("_addrunavail", listenAddressText_);
    default:
      return ConnectionText(ConnectionErrorKey);
  }
}

void NetworkPlay::CloseServerConnection() {
  if (!serverConnection_) return;
  QTcpSocket* connection = serverConnection_;
  serverConnection_ = nullptr;
  receiver_.Reset();
  connection->disconnect(this);
  connection->abort();
  connection->deleteLater();
}

void NetworkPlay::ConnectionEnded(const char* key) {
  if (ApplyingRemoteMessage()) {
    // The message's own actions (a new game's status text) come first, then the end.
    pendingEnd_ = key;
    return;
  }
  CloseServerConnection();
  SetListening(true);
  host_.NetStatusText(ConnectionText(key));
  host_.NetConnectedButtons(false);
}

// Whatever the peer sent last is not applied; its connection is closed at once, and the
// listening socket takes the next one.
void NetworkPlay::DropFloodingPeer() {
  pendingEnd_ = nullptr;
  CloseServerConnection();
  SetListening(true);  // closes the client socket as well
  receiver_.Reset();
  host_.NetStatusText(MessageText("_netflood"));
  host_.NetConnectedButtons(false);
}

// ---- Sending -----------------------------------------------------------------------------

void NetworkPlay::SendNetMessage(const std::string& text) {
  if (shutDown_) return;
  QTcpSocket* socket = isServerSide_ ? serverConnection_.data() : &sockClient_;
  const bool sent = socket != nullptr && socket->state() == QAbstractSocket::ConnectedState &&
                    socket->write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
  if (!sent) {
    SetListening(true);
    return;
  }
  socket->flush();  // one message, one send
}

void NetworkPlay::SendIfNetworkGame(const std::string& text, bool turnFlag) {
  if (!networkMode_ || ApplyingRemoteMessage()) return;
  SetRemoteToMove(turnFlag);
  SendNetMessage(text);
}

void NetworkPlay::SetRemoteToMove(bool flag) {
  remoteToMove_ = flag;
  host_.NetBoardCursor(flag);
  // A peer's messages are drawn once, after their read.
  if (!ApplyingRemoteMessage()) host_.NetRepaint();
}

void NetworkPlay::ChangeColour() {
  SendNetMessage("C");
  SetRemoteToMove(!remoteToMove_);
}

// Chat lines are shown even when no peer is connected.
void NetworkPlay::SendChatLine() {
  if (!panels_.edtChat) return;
  const QString text = panels_.edtChat->text();
  AppendChatLine(panels_.oEdit, text, LocalChatColour);
  SendNetMessage(ChatMessage(Utf8ToWindows1252(text.toStdString())));
  panels_.edtChat->clear();
}

// ---- Receiving ---------------------------------------------------------------------------

void NetworkPlay::HandleNetMessage(std::string_view received) {
  for (const NetMessage& message : CollapseRuns(SplitNetRead(received).messages)) {
    if (shutDown_) return;
    ApplyMessage(message);
  }
}

QTcpSocket* NetworkPlay::GameConnection() const {
  if (isServerSide_) return serverConnection_.data();
  return const_cast<QTcpSocket*>(&sockClient_);
}

// One turn of reading: at most one read's bytes are taken, and at most MessagesPerTurn of
// its messages applied, then the event loop serves the window before the next turn. So no
// peer, whatever it sends, keeps the user from his keys and buttons ("trennen" above all).
void NetworkPlay::Pump() {
  if (pumping_ || shutDown_) return;  // a turn already runs further up: it goes on by itself
  pumping_ = true;
  QPointer<QTcpSocket> socket = GameConnection();
  if (!receiver_.HasMessage() && socket && socket->bytesAvailable() > 0) {
    // Asking for a byte more than the connection buffers makes Qt look at the socket again
    // once its full buffer is taken; otherwise the rest of a long chat line would wait there
    // for the peer's next message.
    const QByteArray data = socket->read(ReadBufferSize + 1);
    if (!receiver_.Receive(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                           SteadyMilliseconds())) {
      pumping_ = false;
      DropFloodingPeer();
      return;
    }
  }
  if (receiver_.HasMessage()) {
    host_.NetHoldRepaint(true);
    for (std::size_t applied = 0; applied < MessagesPerTurn && receiver_.HasMessage() && !shutDown_; ++applied)
      ApplyMessage(receiver_.Next());
    if (!shutDown_) host_.NetHoldRepaint(false);
  }
  pumping_ = false;
  socket = GameConnection();
  if (!shutDown_ && (receiver_.HasMessage() || (socket && socket->bytesAvailable() > 0))) SchedulePump();
}

void NetworkPlay::SchedulePump() {
  if (pumpScheduled_) return;
  pumpScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    pumpScheduled_ = false;
    Pump();
  });
}

void NetworkPlay::ShowChatLine(std::string_view windows1252) {
  if (panels_.oEdit)
    AppendChatLine(panels_.oEdit, QString::fromStdString(Windows1252ToUtf8(windows1252)), RemoteChatColour);
}

void NetworkPlay::RefuseMove(int column, MoveRefusal why) {
  if (!panels_.oEdit) return;
  const char* key = why == MoveRefusal::OutOfTurn ? "_moveoutofturn" : "_moverefused";
  AppendChatLine(panels_.oEdit, QString::fromStdString(TextWith(key, std::to_string(column))), NoticeColour);
}

void NetworkPlay::ApplyMessage(const NetMessage& message) {
  ++applyingDepth_;
  if (BeforeApplying) BeforeApplying();
  ApplyNetMessage(message, *this);
  if (AfterApplying) AfterApplying();
  if (--applyingDepth_ > 0 || pendingEnd_ == nullptr || shutDown_) return;
  const char* text = pendingEnd_;
  pendingEnd_ = nullptr;
  ConnectionEnded(text);
}

// ---- Client side -------------------------------------------------------------------------

void NetworkPlay::Connect() {
  SetListening(false);
  const std::optional<QString> address = AskHostAddress();
  if (address && !address->isEmpty()) {
    LastHostAddress = *address;
    sockClient_.connectToHost(*address, static_cast<quint16>(port_));
    return;
  }
  SetListening(true);
}

std::optional<QString> NetworkPlay::AskHostAddress() {
  QInputDialog dialog(host_.NetDialogParent());
  dialog.setObjectName("dlgConnect");
  dialog.setWindowTitle(Text("_conwithip"));
  dialog.setLabelText(Text("_addrhost"));
  dialog.setTextValue(LastHostAddress);
  if (dialog.exec() != QDialog::Accepted || shutDown_) return std::nullopt;
  return dialog.textValue().trimmed();
}

void NetworkPlay::Disconnect() {
  // On the accepting side, too, "trennen" ends the game connection: while one is open the
  // listening socket admits no other client, so it must be possible to leave it.
  const bool wasConnected = IsConnected();
  CloseServerConnection();
  SetListening(true);
  if (!wasConnected) return;
  host_.NetStatusText(ConnectionText(NoConnectionKey));
  host_.NetConnectedButtons(false);
}

// Both programs of a new connection start a new game, whatever their boards showed: the
// connecting one moves first and says "N", which a program of the plain protocol answers
// with a new game of its own; the accepting one starts as if it had received that "N".
void NetworkPlay::StartConnectedGame() {
  // A new game lets the window draw; what the peer sends meanwhile waits until it stands.
  const bool wasPumping = pumping_;
  pumping_ = true;
  if (isServerSide_) {
    ApplyMessage(NetMessage{'N', {}});
  } else {
    if (BeforeApplying) BeforeApplying();
    host_.NetNewGame();  // in network mode this sends "N" and gives this side the move
    if (AfterApplying) AfterApplying();
  }
  pumping_ = wasPumping;
}

void NetworkPlay::ConnectedToPeer() {
  const QString address = sockClient_.peerAddress().toString();
  clientReset_.Watch(&sockClient_);
  receiver_.Reset();
  StartConnectedGame();
  if (shutDown_ || sockClient_.state() != QAbstractSocket::ConnectedState) return;
  host_.NetStatusText(MessageText("_connectto"));
  host_.NetConnectedButtons(true);
  SetRemoteToMove(false);
  // The peer's name comes from a reverse lookup, shown when it arrives.
  if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
  lookupId_ = QHostInfo::lookupHost(address, this, [this, address](const QHostInfo& info) {
    lookupId_ = -1;
    if (sockClient_.state() != QAbstractSocket::ConnectedState || sockClient_.peerAddress().toString() != address)
      return;
    const QString name = info.error() == QHostInfo::NoError && info.hostName() != address ? info.hostName() : QString();
    host_.NetStatusText(MessageText("_connectto") + name.toStdString());
  });
  if (sockClient_.bytesAvailable() > 0) SchedulePump();  // what came during the new game
}

void NetworkPlay::ReadAsClient() {
  if (!isServerSide_) Pump();
}

void NetworkPlay::ClientConnectionError(QAbstractSocket::SocketError error) {
  // A peer that closed in order is a disconnect, which follows; a reset is an error.
  if (shutDown_ || (error == QAbstractSocket::RemoteHostClosedError && !clientReset_.WasReset())) return;
  ConnectionEnded(ConnectionErrorKey);
}

void NetworkPlay::ClientConnectionClosed() {
  if (shutDown_) return;
  ConnectionEnded(NoConnectionKey);
}

// ---- Server side -------------------------------------------------------------------------

void NetworkPlay::AcceptPeers() {
  while (QTcpSocket* socket = sockServer_.nextPendingConnection()) {
    if (shutDown_ || IsConnected()) {
      // A running game admits no third program: it must not be able to inject moves.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    CloseServerConnection();
    serverConnection_ = socket;
    socket->setReadBufferSize(ReadBufferSize);
    serverReset_.Watch(socket);
    connect(socket, &QTcpSocket::readyRead, this, &NetworkPlay::ReadAsServer);
    connect(socket, &QTcpSocket::errorOccurred, this, &NetworkPlay::ServerConnectionError);
    connect(socket, &QTcpSocket::disconnected, this, &NetworkPlay::ServerConnectionClosed);
    isServerSide_ = true;
    receiver_.Reset();
    StartConnectedGame();
    if (shutDown_ || serverConnection_.data() != socket) continue;  // it ended meanwhile
    host_.NetStatusText(WithOneBlank(MessageText("_connectto")) + NumericAddress(socket->peerAddress()).toStdString());
    SetRemoteToMove(true);
    host_.NetConnectedButtons(true);
    if (socket->bytesAvailable() > 0) Pump();
  }
}

void NetworkPlay::ReadAsServer() {
  if (sender() == serverConnection_.data() && isServerSide_) Pump();
}

void NetworkPlay::ServerConnectionError(QAbstractSocket::SocketError error) {
  if (shutDown_ || sender() != serverConnection_) return;
  if (error == QAbstractSocket::RemoteHostClosedError && !serverReset_.WasReset()) return;
  ConnectionEnded(ConnectionErrorKey);
}

void NetworkPlay::ServerConnectionClosed() {
  if (shutDown_ || sender() != serverConnection_) return;
  ConnectionEnded(NoConnectionKey);
}
