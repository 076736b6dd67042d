// Network play between two main windows in one process, and between a window and raw
// sockets, over the loopback only. The program keeps one game per process, so the test
// swaps each window's game in while that window acts or applies a message.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBlock>
#include <QTimer>
#include <cstring>
#include <sys/socket.h>

#include "engine/services/message_texts.h"
#include "engine/core/move_record.h"
#include "net/net_message.h"
#include "net/network_play.h"
#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "tests/window/window_fixture.h"

namespace {

const QHostAddress Loopback(QHostAddress::LocalHost);
constexpr int WaitMs = 5000;

struct GameState {
  int32_t board[BoardSize];
  int32_t freeCells[9];
  uint16_t moveCount;
  bool sideToMove;
  int32_t firstPlayer;
  bool gameOver;
  uint32_t keys[3];
  MoveRecordEntry record[MaxMoves];
};

GameState SaveGame() {
  GameState g;
  std::memcpy(g.board, Board, sizeof Board);
  std::memcpy(g.freeCells, FreeCells, sizeof FreeCells);
  std::memcpy(g.record, MoveRecord, sizeof MoveRecord);
  g.moveCount = MoveCount;
  g.sideToMove = SideToMove;
  g.firstPlayer = FirstPlayer;
  g.gameOver = GameOver;
  g.keys[0] = HashIndexKey;
  g.keys[1] = HashKey;
  g.keys[2] = MirrorHashKey;
  return g;
}

void LoadGame(const GameState& g) {
  std::memcpy(Board, g.board, sizeof Board);
  std::memcpy(FreeCells, g.freeCells, sizeof FreeCells);
  std::memcpy(MoveRecord, g.record, sizeof MoveRecord);
  MoveCount = g.moveCount;
  SideToMove = g.sideToMove;
  FirstPlayer = g.firstPlayer;
  GameOver = g.gameOver;
  HashIndexKey = g.keys[0];
  HashKey = g.keys[1];
  MirrorHashKey = g.keys[2];
}

// One program of the game: its window and, while the other one acts, its game.
struct Player {
  std::unique_ptr<Tmainform> w;
  GameState game;
  NetworkPlay& net() const { return *w->network; }
  QString Status() const { return w->status->Text1().mid(1); }  // after the leading blank
};

std::vector<GameState> SwappedOut;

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

std::string Moves(const GameState& g) {
  std::string text;
  for (int i = 0; i < g.moveCount; ++i) text += char('0' + g.record[i].column);
  return text;
}

QString Text(const char* key) { return QString::fromStdString(MessageText(key)); }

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

QString LastChatLine(const Player& p, QColor* colour = nullptr) {
  const QTextBlock block = p.w->net.oEdit->document()->lastBlock();
  if (colour) *colour = block.begin().fragment().charFormat().foreground().color();
  return block.text();
}

}  // namespace

class NetworkPlayTest : public QObject {
  Q_OBJECT

  int port_ = 0;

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

  void cleanup() { QVERIFY(SwappedOut.empty()); }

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

    // "B" and "V": the sender inverts its own turn, the receiver keeps its own.
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnBack, Qt::LeftButton); });
    QVERIFY(!a.net().RemoteToMove());
    QTRY_COMPARE_WITH_TIMEOUT(Moves(b.game), "3", WaitMs);
    QVERIFY(!b.net().RemoteToMove());
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnFor, Qt::LeftButton); });
    QVERIFY(a.net().RemoteToMove());
    QTRY_COMPARE_WITH_TIMEOUT(Moves(b.game), "34", WaitMs);
    QVERIFY(!b.net().RemoteToMove());

    // "Farbe wechseln" swaps the turn on both sides.
    QTest::mouseClick(a.w->net.btnChangeColor, Qt::LeftButton);
    QVERIFY(!a.net().RemoteToMove());
    QTRY_VERIFY_WITH_TIMEOUT(b.net().RemoteToMove(), WaitMs);

    // A chat line: maroon on the sender, blue on the receiver, as plain text.
    const QString line = "Gruß <b>an</b> A";
    b.w->net.edtChat->setText(line);
    QTest::keyClick(b.w->net.edtChat, Qt::Key_Return);
    QVERIFY(b.w->net.edtChat->text().isEmpty());
    QColor colour;
    QCOMPARE(LastChatLine(b, &colour), line);
    QCOMPARE(colour, LocalChatColour);
    QTRY_COMPARE_WITH_TIMEOUT(LastChatLine(a), line, WaitMs);
    LastChatLine(a, &colour);
    QCOMPARE(colour, RemoteChatColour);

    // "N": a new game on both boards; the receiver keeps its turn.
    Act(b, [&] { QTest::mouseClick(b.w->tools.btnNew, Qt::LeftButton); });
    QVERIFY(!b.net().RemoteToMove());
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "", WaitMs);
    QCOMPARE(Moves(b.game), "");
    QVERIFY(!a.net().RemoteToMove());

    // Leaving network mode tells the peer "N" and closes the connection.
    ClickColumn(a, 2);
    QTRY_COMPARE_WITH_TIMEOUT(Moves(b.game), "2", WaitMs);
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnNetz, Qt::LeftButton); });
    QVERIFY(!a.net().NetworkMode());
    QVERIFY(!a.net().IsListening());
    QVERIFY(a.w->net.pnlNetz->isHidden());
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
      QCOMPARE(setsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive), 0);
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
      QVERIFY(peer.waitForBytesWritten(WaitMs));
      QTest::qWait(50);  // one read per send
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
    send("Z0Z1");  // two moves that arrived together
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "4512", WaitMs);

    // The window's own actions reach the peer.
    Act(a, [&] { QTest::mouseClick(a.w->tools.btnBack, Qt::LeftButton); });
    QCOMPARE(received(QByteArray("B")), QByteArray("B"));
    QTest::mouseClick(a.w->net.btnChangeColor, Qt::LeftButton);
    QCOMPARE(received(QByteArray("C")), QByteArray("C"));
    a.w->net.edtChat->setText("ä");
    QTest::mouseClick(a.w->net.btnSend, Qt::LeftButton);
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
    QCOMPARE(a.Status(), QString(ConnectionErrorText));
  }

  // A peer floods the window with 1 MB of runs of "N", "C" and "Z3" and then the same
  // messages interleaved, which no run shrinks. The window keeps serving its own events:
  // "trennen", clicked from the event loop, goes through at once, long before the burst is
  // applied, and after it nothing more of the burst reaches the game. Runs of one message
  // act once; the table the engine does not use in network mode is not cleared.
  void aFloodingPeerCannotKeepTheUserFromDisconnecting() {
    Player a;
    Open(a);
    EnterNetworkMode(a);
    QTcpSocket peer;
    peer.connectToHost(Loopback, port_);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().IsConnected(), WaitMs);
    EnsureTranspositionTable();
    WriteTableEntry(0, TableEntry{0x5AFE, 0});

    // Runs in one read shrink to what they do: "C" twice is no change, "Z3" beyond the
    // column's six cells none.
    peer.write(QByteArray(1000, 'N') + QByteArray(2000, 'C'));
    QVERIFY(peer.waitForBytesWritten(WaitMs));
    QTest::qWait(50);
    peer.write(QByteArray("Z3").repeated(5000));
    QTRY_COMPARE_WITH_TIMEOUT(Moves(a.game), "444444", WaitMs);
    QVERIFY(!a.net().RemoteToMove());
    QCOMPARE(a.net().PendingMessages(), std::size_t{0});

    QByteArray burst = QByteArray(1000, 'N') + QByteArray(20000, 'C') + QByteArray("Z3").repeated(100000);
    while (burst.size() < (1 << 20)) burst += "NCZ3";
    peer.write(burst);
    QTRY_VERIFY_WITH_TIMEOUT(a.net().PendingMessages() > 0, WaitMs);  // the window is at it
    QElapsedTimer clock;
    clock.start();
    qint64 servedAfter = -1;
    std::size_t pendingAtClick = 0;
    QTimer::singleShot(0, a.w.get(), [&] {
      servedAfter = clock.elapsed();
      pendingAtClick = a.net().PendingMessages();
      QVERIFY(a.w->tools.btnDisconnect->isVisibleTo(a.w.get()));
      Act(a, [&] { QTest::mouseClick(a.w->tools.btnDisconnect, Qt::LeftButton); });
    });
    QTRY_VERIFY_WITH_TIMEOUT(servedAfter >= 0, WaitMs);
    // The click was served, and the window came back to its own event loop, within 1 s.
    QVERIFY2(servedAfter < 1000 && clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!a.net().IsConnected());
    QVERIFY(a.net().IsListening());
    QCOMPARE(a.net().PendingMessages(), std::size_t{0});
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QAbstractSocket::UnconnectedState, WaitMs);
    QVERIFY(pendingAtClick > 0);  // the burst was still under way
    const std::string movesAtDisconnect = Moves(a.game);
    const bool turnAtDisconnect = a.net().RemoteToMove();
    QTest::qWait(200);
    QCOMPARE(Moves(a.game), movesAtDisconnect);
    QCOMPARE(a.net().RemoteToMove(), turnAtDisconnect);
    QCOMPARE(ReadTableEntry(0).lock, 0x5AFEu);
  }

  // The board is drawn once per read, however many messages the read brings: a read of
  // eight messages costs the drawing of a read of one.
  void oneReadIsDrawnOnce() {
    Player a;
    Open(a);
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
    peer.write("Z1Z2Z3Z0Z1Z2CC");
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
};

QTEST_MAIN(NetworkPlayTest)
#include "network_play_test.moc"
