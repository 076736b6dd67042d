// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Position file text and its replay into the game, without any file access.
#include <QTest>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"
#include "game/position_file.h"

// Checks that position text is turned into moves on the board and back into text. Text is replayed
// through a GameRecord into the global MainEngine, and the tests then compare the read status, the
// record, the counters and the hash keys. Because all tests share that one engine state, each has
// to begin from a reset board. The view behind the record is a NullGameView, so no window takes
// part. A last group checks how a typed file name gets its extension.
Q_DECLARE_METATYPE(PositionReadStatus)

namespace {

// 42 discs without a four.
const QByteArray DrawnGame = "656173566152215676422337377473141445425321";

// An empty record still formats as the header "2", so substr(1) is valid and gives an empty
// string.
std::string RecordDigits() { return FormatPositionFile().substr(1); }

// The keys a position has when its discs are XORed in from the initial keys.
bool KeysMatchBoard() {
  // The mirror key starts from the same value as the normal key; only the column used for the
  // lookup differs.
  uint32_t index = InitialHashIndexKey, key = InitialHashKey;
  uint32_t mirror = InitialHashKey;
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 1; slot <= 6; ++slot) {
      const int colour = MainEngine.Cell(column, slot);
      if (colour == Empty) continue;
      const int block = colour == Yellow ? 0 : 1;
      index ^= HashIndexTable[block][column - 1][slot - 1];
      key ^= HashLockTable[block][column - 1][slot - 1];
      // Columns are reflected: column 1 uses index 6 here but index 0 above, while column 4 uses
      // index 3 in both.
      mirror ^= HashLockTable[block][7 - column][slot - 1];
    }
  }
  return index == MainEngine.HashIndexKey && key == MainEngine.HashKey && mirror == MainEngine.MirrorHashKey;
}

}  // namespace

class PositionFileTest : public QObject {
  Q_OBJECT

  NullGameView view_;
  // Built from view_, which must stay declared before it because members are initialised in
  // declaration order.
  GameRecord game_{view_};

 private slots:
  // Qt Test calls this before every test function and again before each data row, so no row
  // inherits discs from the last.
  void init() { ResetGameState(); }

  void Replay_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<PositionReadStatus>("status");
    QTest::addColumn<QByteArray>("played");

    using S = PositionReadStatus;
    QTest::newRow("empty file") << QByteArray() << S::Loaded << QByteArray();
    QTest::newRow("header only") << QByteArray("2") << S::Loaded << QByteArray();
    QTest::newRow("moves") << QByteArray("24453") << S::Loaded << QByteArray("4453");
    QTest::newRow("any header digit, yellow still first") << QByteArray("944") << S::Loaded << QByteArray("44");
    QTest::newRow("header not a digit") << QByteArray("x44") << S::BadHeader << QByteArray();
    QTest::newRow("column digit 8") << QByteArray("2448") << S::BadMove << QByteArray("44");
    QTest::newRow("column digit 0") << QByteArray("24407") << S::BadMove << QByteArray("44");
    QTest::newRow("line end after the moves") << QByteArray("2123\n") << S::BadMove << QByteArray("123");
    // Seven 4s follow the header; six fill the column and stay played, the seventh is refused.
    QTest::newRow("seventh disc into one column") << QByteArray("24444444") << S::FullColumn << QByteArray("444444");
    // The 42 discs fill the board, so neither the 1 nor the x behind them is read. Were the x
    // read, the status would be BadMove, as after a four below.
    QTest::newRow("reading stops at the 42nd disc") << "2" + DrawnGame + "1x" << S::Loaded << DrawnGame;
    // Yellow's four in column 1 ends the game; the moves after it are checked, not played.
    QTest::newRow("moves after a four") << QByteArray("21212121345") << S::Loaded << QByteArray("1212121");
    QTest::newRow("bad byte after a four") << QByteArray("212121213x") << S::BadMove << QByteArray("1212121");
  }

  void Replay() {
    QFETCH(QByteArray, file);
    QFETCH(PositionReadStatus, status);
    QFETCH(QByteArray, played);

    QCOMPARE(ReplayPositionFile(file.toStdString(), game_), status);
    QCOMPARE(RecordDigits(), played.toStdString());
    QCOMPARE(MainEngine.MoveCount, played.size());
    // Yellow begins, so SideToMove is true after an even number of discs: "4453" gives true, "123"
    // gives false.
    QCOMPARE(MainEngine.SideToMove, played.size() % 2 == 0);
    QVERIFY(KeysMatchBoard());
  }

  void FullColumnKeepsAlternatingDiscs() {
    QCOMPARE(ReplayPositionFile("24444444", game_), PositionReadStatus::FullColumn);
    // Slot 6 is the bottom row and takes yellow's first disc, so even slots are yellow and odd
    // ones red.
    for (int slot = 6; slot >= 1; --slot) QCOMPARE(MainEngine.Cell(4, slot), slot % 2 == 0 ? Yellow : Red);
    QVERIFY(!MainEngine.GameOver);
  }

  void ByteByByteStopsAtTheFirstError() {
    PositionFileReplay replay(game_);
    QVERIFY(replay.Read('2'));
    QVERIFY(replay.Read('4'));
    QVERIFY(!replay.Read('a'));
    QVERIFY(!replay.Read('4'));  // nothing more is taken after the error
    // The refused 'a' counts as read, the '4' after it does not.
    QCOMPARE(replay.BytesRead(), std::size_t{3});
    QCOMPARE(replay.Finish(), PositionReadStatus::BadMove);
    QCOMPARE(MainEngine.MoveCount, 1);
  }

  void SavedTextHoldsTheWholeRecord() {
    QCOMPARE(FormatPositionFile(), std::string("2"));
    QCOMPARE(ReplayPositionFile("24453", game_), PositionReadStatus::Loaded);
    game_.TakeBack();
    game_.TakeBack();
    // Taken-back moves stay in the record and in the file.
    QCOMPARE(MainEngine.MoveCount, 2);
    // Two of the four moves are off the board, yet all four digits are written.
    QCOMPARE(FormatPositionFile(), std::string("24453"));
    QCOMPARE(FormatAutosaveLine('='), std::string("4453=\n"));
  }

  void AutosaveLineOfAFinishedGame() {
    QCOMPARE(ReplayPositionFile("21212121", game_), PositionReadStatus::Loaded);
    QVERIFY(MainEngine.GameOver);
    QCOMPARE(FormatAutosaveLine('+'), std::string("1212121+\n"));
    // init() does not run in the middle of a test, so the finished game has to be cleared here
    // before the second one.
    ResetGameState();
    QCOMPARE(ReplayPositionFile("2" + DrawnGame.toStdString(), game_), PositionReadStatus::Loaded);
    QCOMPARE(FormatAutosaveLine('='), DrawnGame.toStdString() + "=\n");
  }

  void ExtensionOnlyForFileNamesWithoutAnyDot_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
    QTest::newRow("bare name") << "game"
                               << "game.4gp";
    QTest::newRow("folder and name") << "/tmp/games/end"
                                     << "/tmp/games/end.4gp";
    QTest::newRow("own extension") << "game.txt"
                                   << "game.txt";
    // Only a dot after the last slash counts as an extension, so this name still gets one.
    QTest::newRow("dot in the folder") << "/home/anna.berger/end"
                                       << "/home/anna.berger/end.4gp";
    QTest::newRow("hidden folder") << "/home/anna/.local/share/end"
                                   << "/home/anna/.local/share/end.4gp";
    QTest::newRow("dot in both") << "/home/anna.berger/end.txt"
                                 << "/home/anna.berger/end.txt";
    QTest::newRow("trailing dot") << "game."
                                  << "game.";
  }

  void ExtensionOnlyForFileNamesWithoutAnyDot() {
    QFETCH(QString, typed);
    QFETCH(QString, used);
    QCOMPARE(QString::fromStdString(WithPositionExtension(typed.toStdString())), used);
  }
};

QTEST_APPLESS_MAIN(PositionFileTest)
#include "position_file_test.moc"
