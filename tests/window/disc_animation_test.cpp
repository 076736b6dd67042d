// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The falling disc: how long a fall takes, what the strip over the column shows while the
// disc falls, and that anything new ends a running fall at once.
#include <QTest>

#include "window/disc_animation.h"

namespace {

constexpr int Cell = 50;

QPixmap Filled(const QColor& colour) {
  QPixmap picture(Cell, Cell);
  picture.fill(colour);
  return picture;
}

}  // namespace

class DiscAnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void longerFallsTakeLongerWithinAQuarterSecond() {
    QWidget board;
    DiscAnimation fall(&board);
    for (const bool fast : {false, true}) {
      fall.SetFast(fast);
      int previous = 0;
      for (int slot = 1; slot <= 6; ++slot) {
        const int ms = fall.FallMs(slot);
        QVERIFY2(ms >= previous, qPrintable(QString("slot %1").arg(slot)));
        QVERIFY(ms >= 50 && ms <= DiscAnimation::FullFallMs);
        previous = ms;
      }
      // Into the bottom row: a quarter of a second at most, half that while the engine
      // plays itself.
      QCOMPARE(fall.FallMs(6), fast ? DiscAnimation::FastFullFallMs : DiscAnimation::FullFallMs);
    }
    fall.SetFast(false);
    QVERIFY(fall.FallMs(1) >= 100);  // still seen falling into the top row
  }

  // The strip covers the column from the top row down to the landing cell and nothing else;
  // the disc enters from above and ends in its cell, then the strip goes.
  void stripCoversTheColumnDownToTheLandingCell() {
    QWidget board;
    board.resize(7 * Cell + 4, 6 * Cell + 4);
    DiscAnimation fall(&board);
    fall.SetSlowMotion(4);
    board.show();
    const QPixmap yellow = Filled(Qt::yellow), empty = Filled(Qt::blue);
    fall.Drop(3, 5, QPoint(2 + 2 * Cell, 2), Cell, Cell - 1, yellow, empty);
    QVERIFY(fall.Running());
    QVERIFY(fall.isVisible());
    QCOMPARE(fall.geometry(), QRect(2 + 2 * Cell, 2, Cell - 1, 4 * Cell + Cell - 1));
    QCOMPARE(fall.Column(), 3);
    QCOMPARE(fall.Slot(), 5);
    QTRY_VERIFY(fall.Progress() > 0.3 && fall.Progress() < 0.9);
    // Mid-fall the strip shows the disc between the cells and empty cells elsewhere.
    const QImage picture = fall.grab().toImage();
    int yellowRows = 0;
    for (int y = 0; y < picture.height(); ++y) yellowRows += picture.pixelColor(Cell / 2, y) == QColor(Qt::yellow);
    QVERIFY(yellowRows > Cell / 2 && yellowRows < Cell);
    QCOMPARE(picture.pixelColor(2, picture.height() - 2), QColor(Qt::blue));  // the landing cell still empty
    QTRY_VERIFY_WITH_TIMEOUT(!fall.Running(), 3000);
    QVERIFY(!fall.isVisible());
    QCOMPARE(fall.Progress(), 1.0);
  }

  void aNewDiscOrFinishEndsTheFallAtOnce() {
    QWidget board;
    DiscAnimation fall(&board);
    fall.SetSlowMotion(20);
    board.show();
    fall.Drop(1, 6, QPoint(2, 2), Cell, Cell, Filled(Qt::red), Filled(Qt::blue));
    QVERIFY(fall.Running());
    fall.Drop(2, 6, QPoint(2 + Cell, 2), Cell, Cell, Filled(Qt::yellow), Filled(Qt::blue));
    QCOMPARE(fall.Column(), 2);
    QVERIFY(fall.Running());
    fall.Finish();
    QVERIFY(!fall.Running());
    QVERIFY(!fall.isVisible());
  }

  void switchedOffNothingFalls() {
    QWidget board;
    DiscAnimation fall(&board);
    fall.SetSlowMotion(20);
    board.show();
    fall.Drop(4, 6, QPoint(2 + 3 * Cell, 2), Cell, Cell, Filled(Qt::red), Filled(Qt::blue));
    fall.SetEnabled(false);  // ends the running fall
    QVERIFY(!fall.Running());
    QVERIFY(!fall.isVisible());
    fall.Drop(4, 5, QPoint(2 + 3 * Cell, 2), Cell, Cell, Filled(Qt::red), Filled(Qt::blue));
    QVERIFY(!fall.Running());
    QVERIFY(!fall.isVisible());
  }
};

QTEST_MAIN(DiscAnimationTest)
#include "disc_animation_test.moc"
