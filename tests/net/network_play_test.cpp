// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Network play between two main windows in one process, and between a window and raw
// sockets, over the loopback only. The program keeps one game per process, so the test
// swaps each window's game in while that window acts or applies a message.
#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <thread>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "net/net_message.h"
#include "net/network_play.h"
#include "tests/window/window_fixture.h"

namespace {

const QHostAddress Loopback(QHostAddress::LocalHost);
constexpr int WaitMs = 5000;

// The game one window holds while the other one acts: the shared position, swapped in and out.
Position SaveGame() { return MainEngine; }
void LoadGame(const Position& g) { static_cast<Position&>(MainEngine) = g; }

// One program of the game: its window and, while the other one acts, its game.
struct Player {
  std::unique_ptr<Tmainform> w;
  Position game;
  NetworkPlay& net() const { return w->networkMode->Play(); }
  QString Status() const { return w->status->Text1().mid(1); }  // after the leading blank
};

std::vector<Position> SwappedOut;

void Enter(Player& p) {
  SwappedOut.push_back(SaveGame());
  LoadGame(p.game);
}

void Leave(Player& p) {
  p.game = SaveGame();
  LoadGame(SwappedOut.back());
  SwappedOut.pop_back();
}

template <class Action>
void Act(Player& p, Action action) {
  Enter(p);
  action();
  Leave(p);
}

std::string Moves(const Position& g) {
  std::string text;
  for (int i = 0; i < g.MoveCount; ++i) text += char('0' + g.MoveRecord[i].column);
  return text;
}

QString Text(const char* key) { return QString::fromStdString(MessageText(key)); }

QString TextWith(const char* key, const QString& value) { return Text(key).replace("%1", value); }

int FreePort() {
  QTcpServer probe;
  probe.listen(Loopback, 0);
  return probe.serverPort();
}

// The settings file of the test program, read at a window's first showing.
void WritePortSetting(int port) {
  const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  QFile file(QCoreApplication::applicationDirPath() + "/" + exe + ".INI");
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QString("[Netz]\r\nPort=%1\r\nAdresse=127.0.0.1\r\n").arg(port).toLatin1());
}

// Answers the next connect dialog with `address`, or cancels it when `address` is empty.
void AnswerConnectDialog(const QString& address) {
  QTimer::singleShot(0, [address] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->objectName() != "dlgConnect") {
      AnswerConnectDialog(address);  // not open yet
      return;
    }
    if (address.isEmpty()) return dialog->reject();
    dialog->setTextValue(address);
    dialog->accept();
  });
}

// What the peer's kernel has sent and the window's has not yet acknowledged.
int UnacknowledgedBytes(const QTcpSocket& peer) {
  int bytes = -1;
  ioctl(static_cast<int>(peer.socketDescriptor()), SIOCOUTQ, &bytes);
  return bytes;
}

QString LastChatLine(const Player& p, QColor* colour = nullptr) {
  const QTextBlock block = p.w->networkMode->Panels().oEdit->document()->lastBlock();
  if (colour) *colour = block.begin().fragment().charFormat().foreground().color();
  return block.text();
}

}  // namespace

class NetworkPlayTest : public QObject {
  Q_OBJECT

  int port_ = 0;
  std::string savedFolder_;

  // A shown window as the fixture's MakeWindow builds it, but with the port in its settings.
  void Open(Player& p) {
    WritePortSetting(port_);
    p.w = std::make_unique<Tmainform>();
    p.w->engine->ComputeMoveFunction = scripted::ComputeMove;
    p.w->show();
    p.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(p.w.get()));
    p.game = SaveGame();
    p.net().BeforeApplying = [&p] { Enter(p); };
    p.net().AfterApplying = [&p] { Leave(p); };
  }

  void EnterNetworkMode(Player& p) {
    Act(p, [&] { QTest::mouseClick(p.w->tools.btnNetz, Qt::LeftButton); });
    QVERIFY(p.net().NetworkMode());
  }

  // A listens; B enters network mode and connects to A.
  void Connect(Player& a, Player& b) {
    Open(a);
    Open(b);
    EnterNetworkMode(a);
    QVERIFY(a.net().IsListening());
    QCOMPARE(a.Status(), Text("_listening"));
    EnterNetworkMode(b);
    AnswerConnectDialog("127.0.0.1");
    QTest::mouseClick(b.w->tools.btnConnect, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected() && b.net().IsConnected(), WaitMs);
  }

  void ClickColumn(Player& p, int column) {
    Act(p, [&] { ClickCell(*p.w, column, 6); });
  }

 private slots:
  void initTestCase() { port_ = FreePort(); }

  void init() { savedFolder_ = ProgramFolder; }

  void cleanup() {
    ProgramFolder = savedFolder_;
    LoadDefaultMessageTexts();  // after a test that switched the language
    QVERIFY(SwappedOut.empty());
  }

  void theConnectingSideMovesFirstAndEveryActionReachesThePeer() {
    Player a, b;
    Connect(a, b);
    QCOMPARE(a.net().Port(), port_);
    QVERIFY(a.net().IsServerSide());
    QVERIFY(!b.net().IsServerSide());
    QCOMPARE(a.Status(), Text("_connectto") + " 127.0.0.1");
    QTRY_VERIFY(b.Status().startsWith(Text("_connectto")));
    for (const Player* p : {&a, &b}) {
      QVERIFY(p->w->tools.btnDisconnect->isVisibleTo(p->w.get()));
      QVERIFY(!p->w->tools.btnConnect->isVisibleTo(p->w.get()));
    }
    QVERIFY(a.net().RemoteToMove());
    QVERIFY(!b.net().RemoteToMove());
    QCOMPARE(a.w->board->cursor().shape(), Qt::ForbiddenCursor);
    QCOMPARE(b.w->board->cursor().shape(), Qt::CrossCursor);

    // A may not move; B's move reaches A and turns the right to move around.
    ClickColumn(a, 1);
    QCOMPARE(Moves(a.game), "");
    ClickColumn(b, 3);
    QCOMPARE(Moves(b.game), "3");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "3", WaitMs);
    QVERIFY(!a.net().RemoteToMove());
    QVERIFY(b.net().RemoteToMove());
    QCOMPARE(b.w->board->cursor().shape(), Qt::ForbiddenCursor);
    ClickColumn(b, 5);
    QCOMPARE(Moves(b.game), "3");
    ClickColumn(a, 4);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(b.game), "34", WaitMs);
    QVERIFY(a.net().RemoteToMove());
    QVERIFY(!b.net().RemoteToMove());

    // "B" and "V": both sides pass the move on, as the board does.
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnBack, Qt::LeftButton); });
    QVERIFY(!a.net().RemoteToMove());
    QTRY_COMPARE_WITH_TIMEOUT(Moves(b.game), "3", WaitMs);
    QVERIFY(b.net().RemoteToMove());
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnFor, Qt::LeftButton); });
    QVERIFY(a.net().RemoteToMove());
    QTRY_COMPARE_WITH_TIMEOUT(Moves(b.game), "34", WaitMs);
    QVERIFY(!b.net().RemoteToMove());

    // "Farbe wechseln" swaps the turn on both sides.
    QTest::mouseClick(a.w->networkMode->Panels().btnChangeColor, Qt::LeftButton);
    QVERIFY(!a.net().RemoteToMove());
    QTRY_VERIFY_WITH_TIMEOUT(b.net().RemoteToMove(), WaitMs);

    // A chat line: maroon on the sender, blue on the receiver, as plain text.
    const QString line = "Gruß <b>an</b> A";
    b.w->networkMode->Panels().edtChat->setText(line);
    QTest::keyClick(b.w->networkMode->Panels().edtChat, Qt::Key_Return);
    QVERIFY(b.w->networkMode->Panels().edtChat->text().isEmpty());
    QColor colour;
    QCOMPARE(LastChatLine(b, &colour), line);
    QCOMPARE(colour, LocalChatColour);
    QTRY_COMPARE_WITH_TIMEOUT(LastChatLine(a), line, WaitMs);
    LastChatLine(a, &colour);
    QCOMPARE(colour, RemoteChatColour);

    // "N": a new game on both boards, which its sender opens.
    Act(b, [&] { QTest::mouseClick(b.w->tools.btnNew, Qt::LeftButton); });
    QVERIFY(!b.net().RemoteToMove());
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "", WaitMs);
    QCOMPARE(Moves(b.game), "");
    QVERIFY(a.net().RemoteToMove());

    // Leaving network mode tells the peer "N" and closes the connection.
    ClickColumn(b, 2);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "2", WaitMs);
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnNetz, Qt::LeftButton); });
    QVERIFY(!a.net().NetworkMode());
    QVERIFY(!a.net().IsListening());
    QVERIFY(a.w->networkMode->Panels().pnlNetz->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(b.Status(), QString(NoConnectionText), WaitMs);
    QCOMPARE(Moves(b.game), "");
  }

  void aClosedPeerLeavesTheOtherListening_data() {
    QTest::addColumn<bool>("serverCloses");
    QTest::newRow("the connecting program closes") << false;
    QTest::newRow("the accepting program closes") << true;
  }

  void aClosedPeerLeavesTheOtherListening() {
    QFETCH(bool, serverCloses);
    Player a, b;
    Connect(a, b);
    Player& closing = serverCloses ? a : b;
    Player& staying = serverCloses ? b : a;
    closing.w->close();
    closing.w.reset();
    QTRY_COMPARE_WITH_TIMEOUT(staying.Status(), QString(NoConnectionText), WaitMs);
    QVERIFY(staying.net().IsListening());
    QVERIFY(!staying.net().IsConnected());
    QVERIFY(staying.w->tools.btnConnect->isVisibleTo(staying.w.get()));
    QVERIFY(!staying.w->tools.btnDisconnect->isVisibleTo(staying.w.get()));
  }

  void connectingWhereNobodyListensEndsInAConnectionError() {
    Player b;
    Open(b);
    EnterNetworkMode(b);
    AnswerConnectDialog("");  // cancelled: listening again
    QTest::mouseClick(b.w->tools.btnConnect, Qt::LeftButton);
    QVERIFY(b.net().IsListening());
    QCOMPARE(b.Status(), Text("_listening"));

    // The dialog stops listening first, so nobody listens on the port.
    AnswerConnectDialog("127.0.0.1");
    QTest::mouseClick(b.w->tools.btnConnect, Qt::LeftButton);
    QCOMPARE(b.net().LastHostAddress, "127.0.0.1");
    QTRY_COMPARE_WITH_TIMEOUT(b.Status(), QString(ConnectionErrorText), WaitMs);
    QVERIFY(b.net().IsListening());
    QVERIFY(b.w->tools.btnConnect->isVisibleTo(b.w.get()));
  }

  // A peer that resets the connection (a crash, a pulled cable) is a connection error, one
  // that closes it in order is a disconnect; a "_connectto" text ending in a blank gets no
  // second one before the peer's address.
  void aResetPeerIsAConnectionError_data() {
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("ending");
    QTest::newRow("reset") << true << QString(ConnectionErrorText);
    QTest::newRow("orderly close") << false << QString(NoConnectionText);
  }

  void aResetPeerIsAConnectionError() {
    QFETCH(bool, reset);
    QFETCH(QString, ending);
    Player a;
    Open(a);
    EnterNetworkMode(a);
    const MessageTable saved = MessageTexts();
    MessageTable texts = saved;
    texts["_connectto"] = "verbunden mit ";
    ReplaceMessageTexts(texts);
    QTcpSocket peer;
    peer.connectToHost(Loopback, port_);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
    QCOMPARE(a.Status(), QString("verbunden mit 127.0.0.1"));
    if (reset) {
      const linger abortive{1, 0};
      QCOMPARE(setsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive),
               0);
    }
    peer.disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(a.Status(), ending, WaitMs);
    QTest::qWait(100);  // nothing later overwrites it
    QCOMPARE(a.Status(), ending);
    QVERIFY(a.net().IsListening());
    QVERIFY(a.w->tools.btnConnect->isVisibleTo(a.w.get()));
    ReplaceMessageTexts(saved);
  }

  // A plain peer sends the messages of the table unframed, one per send.
  void aPlainPeerIsUnderstoodAndBadMovesAreIgnored() {
    Player a;
    Open(a);
    EnterNetworkMode(a);
    QTcpSocket peer;
    peer.connectToHost(Loopback, port_);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
    QCOMPARE(a.Status(), Text("_connectto") + " 127.0.0.1");
    QVERIFY(a.net().RemoteToMove());

    const auto send = [&peer](const QByteArray& bytes) {
      peer.write(bytes);
      while (peer.bytesToWrite() > 0) QVERIFY(peer.waitForBytesWritten(WaitMs));
      // One read per send: the window has all of it before the next (a long chat line waits
      // for the window to take the first part out of its bounded buffer).
      QTRY_COMPARE_WITH_TIMEOUT(UnacknowledgedBytes(peer), 0, WaitMs);
      QTest::qWait(50);
    };
    // What the peer received: `expected` as soon as it is complete, or anything within 300 ms.
    const auto received = [&peer](const QByteArray& expected) {
      QByteArray got;
      QElapsedTimer timer;
      timer.start();
      const int limit = expected.isEmpty() ? 300 : WaitMs;
      while (timer.elapsed() < limit && (expected.isEmpty() || got.size() < expected.size())) {
        QTest::qWait(10);
        got += peer.readAll();
      }
      return got;
    };

    send("Z3");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "4", WaitMs);
    QVERIFY(!a.net().RemoteToMove());
    ClickColumn(a, 5);
    QCOMPARE(Moves(a.game), "45");
    QCOMPARE(received(QByteArray("Z4")), QByteArray("Z4"));
    QVERIFY(a.net().RemoteToMove());

    // Bad move payloads: the board and the turn stay as they are.
    for (const QByteArray& bad : {QByteArray("Z7"), QByteArray("Z"), QByteArray("Z12"), QByteArray("Zx"),
                                  QByteArray("Z-1"), QByteArray("Qx"), QByteArray("z3")}) {
      send(bad);
      QCOMPARE(Moves(a.game), "45");
      QVERIFY(a.net().RemoteToMove());
    }
    QVERIFY(!a.net().ApplyingRemoteMessage());

    send("B");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "4", WaitMs);
    QVERIFY(!a.net().RemoteToMove());
    send("V");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "45", WaitMs);
    QVERIFY(a.net().RemoteToMove());
    send("C");
    QTRY_VERIFY_WITH_TIMEOUT(!a.net().RemoteToMove(), WaitMs);
    send("C");
    QTRY_VERIFY_WITH_TIMEOUT(a.net().RemoteToMove(), WaitMs);
    send("T\xE4 Gr\xFC\xDF");  // Windows-1252
    QTRY_COMPARE_WITH_TIMEOUT(LastChatLine(a), QString("ä Grüß"), WaitMs);
    send("T" + QByteArray(70000, 'x'));
    QTRY_COMPARE_WITH_TIMEOUT(LastChatLine(a).size(), qsizetype(MaxNetPayload), WaitMs);
    send("Z0Z1");  // two moves that arrived together: the second is out of turn
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "451", WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LastChatLine(a), TextWith("_moveoutofturn", "2"), WaitMs);
    ClickColumn(a, 7);
    QCOMPARE(received(QByteArray("Z6")), QByteArray("Z6"));
    send("Z");  // a move cut between its letter and its digit
    send("2");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "45173", WaitMs);

    // The window's own actions reach the peer.
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnBack, Qt::LeftButton); });
    QCOMPARE(received(QByteArray("B")), QByteArray("B"));
    QTest::mouseClick(a.w->networkMode->Panels().btnChangeColor, Qt::LeftButton);
    QCOMPARE(received(QByteArray("C")), QByteArray("C"));
    a.w->networkMode->Panels().edtChat->setText("ä");
    QTest::mouseClick(a.w->networkMode->Panels().btnSend, Qt::LeftButton);
    QCOMPARE(received(QByteArray("T\xE4")), QByteArray("T\xE4"));
    send("N");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "", WaitMs);
    QCOMPARE(received(""), QByteArray());  // nothing is sent back
  }

  // The listening address comes from the settings: the tests keep to the loopback.
  void theServerListensWhereTheSettingsSay() {
    Player a;
    Open(a);
    QCOMPARE(a.net().ListenAddress(), QHostAddress(QHostAddress::LocalHost));
    a.net().SetListenAddress("");
    QCOMPARE(a.net().ListenAddress(), QHostAddress(QHostAddress::Any));
    a.net().SetListenAddress("127.0.01x");  // a typing error listens nowhere, not everywhere
    EnterNetworkMode(a);
    QVERIFY(!a.net().IsListening());
    QCOMPARE(a.Status(), TextWith("_badaddress", "127.0.01x"));
  }

  // A peer streams valid messages as fast as the window takes them. The window keeps no more
  // than a bounded buffer of them, so TCP holds the peer back, and drops it as soon as it has
  // sent more than any game needs: the peer gets only a few megabytes out (what the kernel's
  // buffers hold) before its connection is gone. Nothing of the flood reaches the game, and
  // new games the peer asked for before do not clear the table the engine does not use in
  // network mode.
  void aPeerSendingMoreThanAGameNeedsIsDropped_data() {
    QTest::addColumn<QByteArray>("pattern");
    QTest::newRow("moves") << QByteArray("Z3");
    QTest::newRow("colour changes") << QByteArray("C");
    QTest::newRow("chat") << "T" + QByteArray(1000, 'x');
  }

  void aPeerSendingMoreThanAGameNeedsIsDropped() {
    QFETCH(QByteArray, pattern);
    Player a;
    Open(a);
    EnterNetworkMode(a);
    // A plain blocking socket, so that a thread of its own can write until the connection fails.
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(descriptor >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
    MainEngine.EnsureTranspositionTable();
    MainEngine.WriteTableEntry(0, TableEntry{0x5AFE, 0});
    QCOMPARE(send(descriptor, "NNNN", 4, MSG_NOSIGNAL), ssize_t{4});
    QTest::qWait(100);
    QCOMPARE(MainEngine.ReadTableEntry(0).lock, 0x5AFEu);
    QVERIFY(a.net().IsConnected());

    const QByteArray chunk = pattern.repeated(65536 / pattern.size());
    constexpr std::int64_t Attempted = std::int64_t{64} << 20;
    std::atomic<std::int64_t> sent{0};
    std::atomic<bool> done{false};
    std::thread flood([&] {
      while (sent < Attempted) {
        const ssize_t n = send(descriptor, chunk.constData(), static_cast<size_t>(chunk.size()), MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += n;
      }
      done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 20000);
    flood.join();
    close(descriptor);
    QVERIFY2(sent < (std::int64_t{16} << 20), qPrintable(QString::number(sent.load())));
    QTRY_COMPARE_WITH_TIMEOUT(a.Status(), Text("_netflood"), WaitMs);
    QVERIFY(!a.net().IsConnected());
    QVERIFY(a.net().IsListening());
    QCOMPARE(a.net().PendingMessages(), std::size_t{0});
    QCOMPARE(Moves(a.game), "");
    QVERIFY(a.w->tools.btnConnect->isVisibleTo(a.w.get()));
    QCOMPARE(MainEngine.ReadTableEntry(0).lock, 0x5AFEu);

    // The next peer is heard again.
    QTcpSocket next;
    next.connectToHost(Loopback, port_);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
    next.write("Z3");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "4", WaitMs);
  }

  // The board is drawn once per read, however many messages the read brings: a read of
  // a dozen messages costs the drawing of a read of one.
  void oneReadIsDrawnOnce() {
    Player a;
    Open(a);
    a.w->playerOptions->SetAnimation(false);  // a falling disc paints every frame; this counts the reads' redraws
    EnterNetworkMode(a);
    QTcpSocket peer;
    peer.connectToHost(Loopback, port_);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
    QTest::qWait(100);
    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
      }
    } counter;
    a.w->board->installEventFilter(&counter);
    peer.write("Z0");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "1", WaitMs);
    QTest::qWait(200);
    const int paintsOfOne = counter.paints;
    counter.paints = 0;
    peer.write("CZ1CZ2CZ3CZ0CZ1CZ2");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "1234123", WaitMs);
    QTest::qWait(200);
    QVERIFY(paintsOfOne >= 1);
    QCOMPARE(counter.paints, paintsOfOne);
  }

  void aThirdClientIsRefusedWhileAGameRuns() {
    Player a, b;
    Connect(a, b);
    const QString status = a.Status();
    QTcpSocket intruder;
    intruder.connectToHost(Loopback, port_);
    intruder.write("Z3");
    QTRY_COMPARE_WITH_TIMEOUT(intruder.state(), QAbstractSocket::UnconnectedState, WaitMs);
    QTest::qWait(100);
    QCOMPARE(Moves(a.game), "");
    QCOMPARE(a.Status(), status);
    QVERIFY(a.net().IsConnected());
    ClickColumn(b, 2);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "2", WaitMs);
  }

  // A message applied inside another (the window processes events while it applies a move)
  // must not let the outer one's move be sent back.
  void aNestedMessageKeepsTheOuterOneFromBeingSentBack() {
    Player a;
    Open(a);
    EnterNetworkMode(a);
    QTcpSocket peer;
    peer.connectToHost(Loopback, port_);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
    bool nested = false;
    a.net().BeforeApplying = [&] {
      Enter(a);
      if (nested) return;
      nested = true;
      a.net().HandleNetMessage("Tinner");
      QVERIFY(a.net().ApplyingRemoteMessage());
    };
    peer.write("Z2");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "3", WaitMs);
    QCOMPARE(LastChatLine(a), QString("inner"));
    QVERIFY(!a.net().ApplyingRemoteMessage());
    QTest::qWait(200);
    QCOMPARE(peer.readAll(), QByteArray());
  }

  // A take-back in either turn is mirrored: both boards lose the move, and the side whose
  // move it was moves again, on both sides. (It used to leave both sides refusing every click
  // when A took back the move B had just made.)
  void aTakeBackIsMirroredAndOneSideMayMoveAfterIt_data() {
    QTest::addColumn<bool>("byTheMover");
    QTest::newRow("A takes back the move B just made") << false;
    QTest::newRow("B takes back its own move") << true;
  }

  void aTakeBackIsMirroredAndOneSideMayMoveAfterIt() {
    QFETCH(bool, byTheMover);
    Player a, b;
    Connect(a, b);
    ClickColumn(b, 4);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "4", WaitMs);
    Player& taker = byTheMover ? b : a;
    Act(taker, [&] { QTest::mouseClick(taker.w->tools.btnBack, Qt::LeftButton); });
    QTRY_VERIFY_WITH_TIMEOUT(Moves(a.game).empty() && Moves(b.game).empty(), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().RemoteToMove() && !b.net().RemoteToMove(), WaitMs);
    ClickColumn(a, 1);  // refused: B moves again
    ClickColumn(b, 3);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "3", WaitMs);
    QCOMPARE(Moves(b.game), "3");
    ClickColumn(a, 5);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(b.game), "35", WaitMs);
    // Replaying is mirrored the same way: the move comes back to both boards, the turn with it.
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnBack, Qt::LeftButton); });
    QTRY_COMPARE_WITH_TIMEOUT(Moves(b.game), "3", WaitMs);
    Act(b, [&] { QTest::mouseClick(b.w->tools.btnFor, Qt::LeftButton); });
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "35", WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().RemoteToMove() && !b.net().RemoteToMove(), WaitMs);
    ClickColumn(b, 6);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "356", WaitMs);
  }

  // Whatever the two boards showed before, a new connection starts one new game on both, and
  // the connecting side moves first.
  void aNewConnectionStartsANewGameOnBothBoards() {
    Player a, b;
    Open(a);
    Open(b);
    EnterNetworkMode(a);
    EnterNetworkMode(b);
    // Games played before anyone connected (the colour change lets one side play on alone).
    for (int column : {1, 2, 3}) {
      ClickColumn(a, column);
      QTest::mouseClick(a.w->networkMode->Panels().btnChangeColor, Qt::LeftButton);
    }
    ClickColumn(b, 7);
    QCOMPARE(Moves(a.game), "123");
    QCOMPARE(Moves(b.game), "7");
    AnswerConnectDialog("127.0.0.1");
    QTest::mouseClick(b.w->tools.btnConnect, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected() && b.net().IsConnected(), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Moves(a.game).empty() && Moves(b.game).empty(), WaitMs);
    QVERIFY(a.net().RemoteToMove());
    QVERIFY(!b.net().RemoteToMove());
    QCOMPARE(a.Status(), Text("_connectto") + " 127.0.0.1");
    QTRY_VERIFY(b.Status().startsWith(Text("_connectto")));
    ClickColumn(b, 2);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "2", WaitMs);
  }

  // A peer's move when this side is to move, or into a full column, is not played, and the
  // chat says so in the program's own grey.
  void aRefusedPeerMoveIsANoticeInTheChat() {
    Player a;
    Open(a);
    EnterNetworkMode(a);
    QTcpSocket peer;
    peer.connectToHost(Loopback, port_);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
    const auto send = [&peer](const QByteArray& bytes) {
      peer.write(bytes);
      QVERIFY(peer.waitForBytesWritten(WaitMs));
      QTest::qWait(50);
    };
    send("Z0");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "1", WaitMs);
    send("Z0");
    QCOMPARE(Moves(a.game), "1");
    QColor colour;
    QCOMPARE(LastChatLine(a, &colour), TextWith("_moveoutofturn", "1"));
    QCOMPARE(colour, NoticeColour);
    QVERIFY(!a.net().RemoteToMove());
    for (int i = 0; i < 2; ++i) {
      ClickColumn(a, 1);
      send("Z0");
    }
    ClickColumn(a, 1);
    QCOMPARE(Moves(a.game), "111111");
    send("Z0");
    QCOMPARE(Moves(a.game), "111111");
    QCOMPARE(LastChatLine(a, &colour), TextWith("_moverefused", "1"));
    QCOMPARE(colour, NoticeColour);

    // The refused move left the turn with the peer: this side's click would drop a disc in the
    // peer's colour and is not played, and the peer's next, legal move is.
    QVERIFY(a.net().RemoteToMove());
    ClickColumn(a, 3);
    QCOMPARE(Moves(a.game), "111111");
    send("Z1");
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "1111112", WaitMs);
    QVERIFY(!a.net().RemoteToMove());
  }

  // Why listening failed, and how a connection ended, in the language of the window: a port
  // another program holds, an ended connection.
  void networkTextsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("portTaken");
    QTest::addColumn<QString>("ended");
    QTest::newRow("German") << "Deutsch"
                            << "Port %1 belegt"
                            << "keine Verbindung";
    QTest::newRow("English") << "English"
                             << "port %1 is in use"
                             << "no connection";
  }

  void networkTextsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, portTaken);
    QFETCH(QString, ended);
    // The shipped languages in a folder of the test's own: a closing window saves its settings
    // into ProgramFolder, and the source tree is never written.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(KORBALT_DATA_DIR "/lang.cfg", folder.filePath("lang.cfg")));
    Player a;
    Open(a);
    ProgramFolder = JoinPath(folder.path().toStdString(), "");
    a.w->language->Load(language.toStdString());
    QTcpServer holder;
    QVERIFY(holder.listen(Loopback, static_cast<quint16>(port_)));
    EnterNetworkMode(a);
    QVERIFY(!a.net().IsListening());
    QCOMPARE(a.Status(), portTaken.arg(port_));

    // The port is free again: leaving and entering network mode listens.
    holder.close();
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnNetz, Qt::LeftButton); });
    EnterNetworkMode(a);
    QVERIFY(a.net().IsListening());
    {
      QTcpSocket peer;
      peer.connectToHost(Loopback, port_);
      QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
      peer.disconnectFromHost();
      QTRY_COMPARE_WITH_TIMEOUT(a.Status(), ended, WaitMs);
    }
  }

  // Leaving network mode with nothing running leaves "Berechnung abbrechen" off.
  void theCancelButtonStaysOffAroundNetworkMode() {
    Player a;
    Open(a);
    QVERIFY(!a.w->tools.btnCancel->isEnabled());
    EnterNetworkMode(a);
    QVERIFY(!a.w->tools.btnCancel->isEnabled());
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnNetz, Qt::LeftButton); });
    QVERIFY(!a.net().NetworkMode());
    QVERIFY(!a.w->tools.btnCancel->isEnabled());
  }
};

QTEST_MAIN(NetworkPlayTest)
#include "network_play_test.moc"
