// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time panel as the user meets it: typing, the spinner's arrows, the unit menu and
// "unendlich", and what the move computation reads from them.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "engine/services/engine_options.h"
#include "engine/services/move_computation.h"
#include "window/time_control.h"

namespace {

// Operates the time panel with simulated keys, clicks and menu actions and checks both what the
// fields show and what lands in the global Options. Times are counted in hundredths of a second,
// so the ten seconds of a new panel are 1000. Changes in the panel reach Options at once, which is
// why init() restores them before each test.
QString Shown(const TimeControl& panel) {
  return panel.edtHour->text() + ':' + panel.edtMin->text() + ':' + panel.edtSec->text();
}

// The highlight is a palette change: the chosen field takes the tooltip's background colour as its
// own.
bool Highlighted(const QLineEdit* field) {
  return field->palette().color(QPalette::Base) == field->palette().color(QPalette::ToolTipBase);
}

// Delivers the focus loss directly, so the panel needs neither a visible window nor real focus.
// sendEvent() does not take ownership, so the event may live on the stack.
void LeaveField(QLineEdit* field) {
  QFocusEvent leave(QEvent::FocusOut);
  QApplication::sendEvent(field, &leave);
}

}  // namespace

class TimeControlTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    Options.TimePerMove = 1000;
    Options.InfiniteTime = false;
  }

  void TypingTakesOnlyDigits() {
    TimeControl panel;
    // Behind both digits of "10", so that two backspaces empty the field.
    panel.edtSec->setCursorPosition(2);
    QTest::keyClick(panel.edtSec, Qt::Key_Backspace);
    QTest::keyClick(panel.edtSec, Qt::Key_Backspace);
    // The emptied field shows "0", selected, so the next digit replaces it.
    QCOMPARE(panel.edtSec->text(), QStringLiteral("0"));
    QCOMPARE(panel.edtSec->selectedText(), QStringLiteral("0"));
    // A time of zero is not stored as 0 but raised to the minimum.
    QCOMPARE(Options.TimePerMove, MinimumTimePerMove);

    QTest::keyClicks(panel.edtSec, QStringLiteral("x7q-"));
    // The 7 replaced the selected 0, and the other characters were refused. Padding to "07" waits
    // until the field is left.
    QCOMPARE(panel.edtSec->text(), QStringLiteral("7"));
    QCOMPARE(panel.TimePerMove(), 700u);
    QCOMPARE(Options.TimePerMove, 700u);

    LeaveField(panel.edtSec);
    QCOMPARE(panel.edtSec->text(), QStringLiteral("07"));
  }

  void TypedMinutesCarryIntoTheHours() {
    TimeControl panel;
    QSignalSpy changes(&panel, &TimeControl::timePerMoveChanged);
    panel.edtMin->selectAll();
    QTest::keyClicks(panel.edtMin, QStringLiteral("75"));
    // "7" is 7 minutes; "75" is one hour and 15 minutes.
    QCOMPARE(Shown(panel), QStringLiteral("01:15:10"));
    // One hour is 360000, 15 minutes are 90000 and the untouched ten seconds 1000: 451000
    // together.
    QCOMPARE(Options.TimePerMove, 360000u + 15 * 6000 + 1000);
    // One signal per typed digit, since each digit already changes the time.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(0).toUInt(), Options.TimePerMove);
  }

  void SpinnerArrowsStepAndPad() {
    TimeControl panel;
    QSignalSpy keyFocus(&panel, &TimeControl::restoreKeyFocus);
    panel.LoadSettings(QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("59"), false);
    QTest::mouseClick(panel.spnUp, Qt::LeftButton);
    QCOMPARE(Shown(panel), QStringLiteral("00:01:00"));
    QTest::mouseClick(panel.spnDown, Qt::LeftButton);
    QCOMPARE(Shown(panel), QStringLiteral("00:00:59"));
    QCOMPARE(Options.TimePerMove, 5900u);
    // Each click on an arrow asks once for the keyboard focus to be given back.
    QCOMPARE(keyFocus.count(), 2);
  }

  void UnitMenuMovesTheHighlight() {
    TimeControl panel;
    QVERIFY(Highlighted(panel.edtSec));
    QVERIFY(panel.miSec->isChecked());

    panel.miMin->trigger();
    QVERIFY(panel.miMin->isChecked());
    QVERIFY(!panel.miSec->isChecked());
    QVERIFY(Highlighted(panel.edtMin));
    QVERIFY(!Highlighted(panel.edtSec));
    QVERIFY(!Highlighted(panel.edtHour));
    QCOMPARE(Shown(panel), QStringLiteral("00:00:10"));

    QTest::mouseClick(panel.spnDown, Qt::LeftButton);
    // The arrow now acts on the minutes. With no hour to borrow from, 00 wraps to 59 and the hours
    // stay 00.
    QCOMPARE(Shown(panel), QStringLiteral("00:59:10"));
  }

  void LoadedSettingsReturnToTheSeconds() {
    TimeControl panel;
    // Leaves the default unit first, so that the return to the seconds can be seen.
    panel.miHour->trigger();
    panel.LoadSettings(QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), true);
    QCOMPARE(Shown(panel), QStringLiteral("01:02:03"));
    QVERIFY(panel.miSec->isChecked());
    QVERIFY(Highlighted(panel.edtSec));
    QVERIFY(panel.NoTimeLimit());
    QVERIFY(Options.InfiniteTime);
    panel.chkNoTime->setChecked(false);
    // Clearing the box takes effect in Options immediately, without loading or saving settings.
    QVERIFY(!Options.InfiniteTime);
  }
};

QTEST_MAIN(TimeControlTest)
#include "time_control_test.moc"
