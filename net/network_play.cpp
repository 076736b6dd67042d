#include "net/network_play.h"

#include <QHostInfo>
#include <QInputDialog>
#include <QSignalBlocker>
#include <QTimer>

#include "engine/services/message_texts.h"
#include "net/net_message.h"
#include "settings/windows1252.h"

namespace {

QString Text(const char* key) { return QString::fromStdString(MessageText(key)); }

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
  connect(&sockClient_, &QTcpSocket::connected, this, &NetworkPlay::sockClientConnect);
  connect(&sockClient_, &QTcpSocket::readyRead, this, &NetworkPlay::sockClientRead);
  connect(&sockClient_, &QTcpSocket::errorOccurred, this, &NetworkPlay::sockClientError);
  connect(&sockClient_, &QTcpSocket::disconnected, this, &NetworkPlay::sockClientDisconnect);
  connect(&sockServer_, &QTcpServer::newConnection, this, &NetworkPlay::sockServerAccept);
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
  connect(panels_.btnSend, &QPushButton::clicked, this, &NetworkPlay::btnSendClick);
  connect(panels_.edtChat, &QLineEdit::returnPressed, this, &NetworkPlay::btnSendClick);
  connect(panels_.btnChangeColor, &QPushButton::clicked, this, &NetworkPlay::btnChangeColorClick);
}

void NetworkPlay::SetListenAddress(const std::string& address) {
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
  if (!IsConnected()) inbox_.clear();
  if (on) {
    if (!sockServer_.isListening() && !listenAddress_.isNull())
      sockServer_.listen(listenAddress_, static_cast<quint16>(port_));
    // A port another program holds: network mode stays on, and connecting still works.
    host_.NetStatusText(sockServer_.isListening() ? MessageText("_listening") : ConnectionErrorText);
    return;
  }
  sockServer_.close();
  CloseServerConnection();
  host_.NetStatusText("");
  isServerSide_ = false;
}

void NetworkPlay::CloseServerConnection() {
  if (!serverConnection_) return;
  QTcpSocket* connection = serverConnection_;
  serverConnection_ = nullptr;
  inbox_.clear();
  connection->disconnect(this);
  connection->abort();
  connection->deleteLater();
}

void NetworkPlay::ConnectionEnded(const char* statusText) {
  if (ApplyingRemoteMessage()) {
    // The message's own actions (a new game's status text) come first, then the end.
    pendingEnd_ = statusText;
    return;
  }
  CloseServerConnection();
  SetListening(true);
  host_.NetStatusText(statusText);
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

void NetworkPlay::btnChangeColorClick() {
  SendNetMessage("C");
  SetRemoteToMove(!remoteToMove_);
}

// Chat lines are shown even when no peer is connected.
void NetworkPlay::btnSendClick() {
  if (!panels_.edtChat) return;
  const QString text = panels_.edtChat->text();
  AppendChatLine(panels_.oEdit, text, LocalChatColour);
  SendNetMessage(ChatMessage(Utf8ToWindows1252(text.toStdString())));
  panels_.edtChat->clear();
}

// ---- Receiving ---------------------------------------------------------------------------

void NetworkPlay::HandleNetMessage(std::string_view received) {
  for (const NetMessage& message : CollapseRuns(SplitNetMessages(received))) {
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
  if (inbox_.empty() && socket && socket->bytesAvailable() > 0) {
    const QByteArray data = socket->read(static_cast<qint64>(MaxNetRead));
    for (NetMessage& message :
         CollapseRuns(SplitNetMessages(std::string_view(data.constData(), static_cast<std::size_t>(data.size())))))
      inbox_.push_back(std::move(message));
  }
  if (!inbox_.empty()) {
    host_.NetHoldRepaint(true);
    for (std::size_t applied = 0; applied < MessagesPerTurn && !inbox_.empty() && !shutDown_; ++applied) {
      const NetMessage message = std::move(inbox_.front());
      inbox_.pop_front();
      ApplyMessage(message);
    }
    if (!shutDown_) host_.NetHoldRepaint(false);
  }
  pumping_ = false;
  socket = GameConnection();
  if (!shutDown_ && (!inbox_.empty() || (socket && socket->bytesAvailable() > 0))) SchedulePump();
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

void NetworkPlay::btnConnectClick() {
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

void NetworkPlay::btnDisconnectClick() {
  // On the accepting side, too, "trennen" ends the game connection: while one is open the
  // listening socket admits no other client, so it must be possible to leave it.
  const bool wasConnected = IsConnected();
  CloseServerConnection();
  SetListening(true);
  if (!wasConnected) return;
  host_.NetStatusText(NoConnectionText);
  host_.NetConnectedButtons(false);
}

void NetworkPlay::sockClientConnect() {
  const QString address = sockClient_.peerAddress().toString();
  clientReset_.Watch(&sockClient_);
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
}

void NetworkPlay::sockClientRead() {
  if (!isServerSide_) Pump();
}

void NetworkPlay::sockClientError(QAbstractSocket::SocketError error) {
  // A peer that closed in order is a disconnect, which follows; a reset is an error.
  if (shutDown_ || (error == QAbstractSocket::RemoteHostClosedError && !clientReset_.WasReset())) return;
  ConnectionEnded(ConnectionErrorText);
}

void NetworkPlay::sockClientDisconnect() {
  if (shutDown_) return;
  ConnectionEnded(NoConnectionText);
}

// ---- Server side -------------------------------------------------------------------------

void NetworkPlay::sockServerAccept() {
  while (QTcpSocket* socket = sockServer_.nextPendingConnection()) {
    if (shutDown_ || IsConnected()) {
      // A running game admits no third program: it must not be able to inject moves.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    CloseServerConnection();
    serverConnection_ = socket;
    serverReset_.Watch(socket);
    connect(socket, &QTcpSocket::readyRead, this, &NetworkPlay::sockServerClientRead);
    connect(socket, &QTcpSocket::errorOccurred, this, &NetworkPlay::sockServerClientError);
    connect(socket, &QTcpSocket::disconnected, this, &NetworkPlay::sockServerClientDisconnect);
    isServerSide_ = true;
    host_.NetStatusText(WithOneBlank(MessageText("_connectto")) + NumericAddress(socket->peerAddress()).toStdString());
    SetRemoteToMove(true);
    host_.NetConnectedButtons(true);
    if (socket->bytesAvailable() > 0) Pump();
  }
}

void NetworkPlay::sockServerClientRead() {
  if (sender() == serverConnection_.data() && isServerSide_) Pump();
}

void NetworkPlay::sockServerClientError(QAbstractSocket::SocketError error) {
  if (shutDown_ || sender() != serverConnection_) return;
  if (error == QAbstractSocket::RemoteHostClosedError && !serverReset_.WasReset()) return;
  ConnectionEnded(ConnectionErrorText);
}

void NetworkPlay::sockServerClientDisconnect() {
  if (shutDown_ || sender() != serverConnection_) return;
  ConnectionEnded(NoConnectionText);
}
