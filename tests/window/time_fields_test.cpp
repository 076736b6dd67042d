// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The carry and borrow rules of the three time fields, driven without a window.
#include <QTest>

#include "window/time_fields.h"

// Checks the arithmetic behind the time panel on plain TimeFields objects: stepping, typing,
// leaving a field and loading stored texts. Most tests set a clock, apply one kind of input and
// compare the three texts, often with the resulting time in hundredths of a second. Stepping and
// typing may leave a number unpadded; SpinnerReleased() and Leave() bring it back to two digits.
// TimeUnit is declared as a metatype so that the data tables can hold it in a column.
Q_DECLARE_METATYPE(TimeUnit)

namespace {

// "hh:mm:ss" of the three field texts.
QString Shown(const TimeFields& fields) {
  return QString::fromStdString(fields.Text(TimeUnit::Hours) + ":" + fields.Text(TimeUnit::Minutes) + ":" +
                                fields.Text(TimeUnit::Seconds));
}

// Builds fields showing the given "hh:mm:ss" with the spinner on the given unit. SetSpin() has to
// follow Load(), because loading puts the spinner back on the seconds. The clock must have all
// three parts, as they are indexed unchecked.
TimeFields At(const QString& clock, TimeUnit unit) {
  const QStringList parts = clock.split(':');
  TimeFields fields;
  fields.Load(parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString());
  fields.SetSpin(unit);
  return fields;
}

}  // namespace

class TimeFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void StartsAtTenSeconds() {
    const TimeFields fields;
    QCOMPARE(Shown(fields), QStringLiteral("00:00:10"));
    QCOMPARE(fields.TimePerMove(), 1000u);
    QCOMPARE(fields.SpinUnit(), TimeUnit::Seconds);
    // The spinner position mirrors the number in the field it is attached to.
    QCOMPARE(fields.SpinnerPosition(), 10);
  }

  void SpinnerCarriesAndBorrows_data() {
    QTest::addColumn<TimeUnit>("unit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("after");
    // Qt Test checks the type of each value against its column, hence the u suffix on the times
    // below.
    QTest::addColumn<uint>("time");

    const TimeUnit sec = TimeUnit::Seconds, min = TimeUnit::Minutes, hour = TimeUnit::Hours;
    QTest::newRow("seconds borrow a minute") << sec << "00:01:00" << -1 << "00:00:59" << 5900u;
    // With minutes and hours at zero the seconds still wrap to 59, so a step down raises the time
    // here from the minimum to 5900.
    QTest::newRow("seconds below zero with nothing to lend") << sec << "00:00:00" << -1 << "00:00:59" << 5900u;
    // The borrow passes through two fields: the hour becomes 59 minutes and 59 seconds, 59 * 6000
    // + 5900 = 359900.
    QTest::newRow("seconds borrow through the minutes from the hours")
        << sec << "01:00:00" << -1 << "00:59:59" << 359900u;
    QTest::newRow("seconds carry into the minutes") << sec << "00:00:59" << 1 << "00:01:00" << 6000u;
    QTest::newRow("seconds carry through the minutes into the hours")
        << sec << "00:59:59" << 1 << "01:00:00" << 360000u;
    QTest::newRow("seconds step inside the minute") << sec << "00:00:10" << 1 << "00:00:11" << 1100u;
    // 59 minutes and 30 seconds: 354000 + 3000 = 357000.
    QTest::newRow("minutes borrow an hour") << min << "01:00:30" << -1 << "00:59:30" << 357000u;
    QTest::newRow("minutes below zero with nothing to lend") << min << "00:00:30" << -1 << "00:59:30" << 357000u;
    QTest::newRow("minutes carry into the hours") << min << "00:59:30" << 1 << "01:00:30" << 363000u;
    // Hours do not wrap at either end, unlike the minutes and seconds: 99 * 360000 = 35640000.
    QTest::newRow("hours stop at 99") << hour << "99:00:00" << 1 << "99:00:00" << 35640000u;
    QTest::newRow("hours stop at 00") << hour << "00:00:05" << -1 << "00:00:05" << 500u;
    QTest::newRow("hours step up") << hour << "00:10:00" << 1 << "01:10:00" << 420000u;
    // Seconds and minutes wrap to 00 while the hours are held at 99, so this step up makes the
    // time shorter.
    QTest::newRow("a carry into 99 hours keeps 99") << sec << "99:59:59" << 1 << "99:00:00" << 35640000u;
  }

  void SpinnerCarriesAndBorrows() {
    QFETCH(TimeUnit, unit);
    QFETCH(QString, before);
    QFETCH(int, steps);
    QFETCH(QString, after);
    QFETCH(uint, time);

    TimeFields fields = At(before, unit);
    fields.Step(steps);
    // Pads the stepped field; without it a result such as 9 would show one digit and miss the
    // expected text.
    fields.SpinnerReleased();
    QCOMPARE(Shown(fields), after);
    QCOMPARE(fields.TimePerMove(), time);
    // A carry or borrow changes neighbouring fields but must not move the spinner to them.
    QCOMPARE(fields.SpinUnit(), unit);
  }

  void HoursRecoverAfterStepsBelowZero() {
    // The spinner follows its field's text, so stepping down at 00 and back up gives 01.
    TimeFields fields = At("00:00:05", TimeUnit::Hours);
    // If steps below zero were remembered, -1 - 1 + 1 would end at -1 and the field would not
    // reach 01.
    fields.Step(-1);
    fields.Step(-1);
    fields.Step(1);
    fields.SpinnerReleased();
    QCOMPARE(Shown(fields), QStringLiteral("01:00:05"));
  }

  void SpinnerWritesPlainNumbersUntilReleased() {
    TimeFields fields = At("00:00:10", TimeUnit::Seconds);
    fields.Step(-1);
    QCOMPARE(fields.Text(TimeUnit::Seconds), std::string("9"));
    // The time is right before the release already: 9 seconds are 900. Releasing changes just the
    // text.
    QCOMPARE(fields.TimePerMove(), 900u);
    fields.SpinnerReleased();
    QCOMPARE(fields.Text(TimeUnit::Seconds), std::string("09"));
  }

  void ZeroTimeIsAFifthOfASecond() {
    const TimeFields fields = At("00:00:00", TimeUnit::Seconds);
    // An all-zero clock yields the minimum instead of 0.
    QCOMPARE(fields.TimePerMove(), MinimumTimePerMove);
  }

  void TypedTexts_data() {
    QTest::addColumn<TimeUnit>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    // The typed 75 replaces the 10 seconds: 15 stay and one minute is carried, turning 02 into 03.
    QTest::newRow("seconds over 59 carry") << TimeUnit::Seconds << "75"
                                           << "00:03:15";
    // 61 minutes replace the 02: one hour is carried and written with two digits, while the field
    // being typed in keeps its plain 1.
    QTest::newRow("minutes over 59 carry, padded only on leaving") << TimeUnit::Minutes << "61"
                                                                   << "01:1:10";
    QTest::newRow("a single digit stays until the field is left") << TimeUnit::Minutes << "5"
                                                                  << "00:5:10";
    QTest::newRow("an emptied field shows 0") << TimeUnit::Seconds << ""
                                              << "00:02:0";
    QTest::newRow("an emptied hours field shows 0") << TimeUnit::Hours << ""
                                                    << "0:02:10";
  }

  void TypedTexts() {
    QFETCH(TimeUnit, unit);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    TimeFields fields = At("00:02:10", TimeUnit::Seconds);
    // Edit() takes the whole text of the field after the change, not the single key.
    fields.Edit(unit, typed.toStdString());
    QCOMPARE(Shown(fields), after);
    // Only an emptied field asks for its text to be selected, so the next digit replaces it.
    QCOMPARE(fields.TakeSelectAll(), typed.isEmpty() ? std::optional<TimeUnit>(unit) : std::nullopt);
    // Reading the request also clears it, so a second call finds nothing and the text is not
    // selected twice.
    QCOMPARE(fields.TakeSelectAll(), std::nullopt);
  }

  void LeavingPadsToTwoDigits() {
    TimeFields fields = At("00:00:10", TimeUnit::Seconds);
    fields.Edit(TimeUnit::Minutes, "7");
    fields.Leave(TimeUnit::Minutes);
    fields.Edit(TimeUnit::Seconds, "");
    fields.Leave(TimeUnit::Seconds);
    QCOMPARE(Shown(fields), QStringLiteral("00:07:00"));
    // Seven minutes are 7 * 6000 = 42000; the emptied seconds count as zero.
    QCOMPARE(fields.TimePerMove(), 42000u);
  }

  void ChangingTheUnitKeepsTheValues() {
    TimeFields fields = At("01:02:03", TimeUnit::Seconds);
    // The seconds come twice in a row to cover choosing the unit that is already set.
    for (const TimeUnit unit : {TimeUnit::Minutes, TimeUnit::Hours, TimeUnit::Seconds, TimeUnit::Seconds}) {
      fields.SetSpin(unit);
      QCOMPARE(Shown(fields), QStringLiteral("01:02:03"));
      QCOMPARE(fields.SpinUnit(), unit);
    }
    fields.SetSpin(TimeUnit::Minutes);
    // The spinner has taken over the minutes' value, so the next step goes from 2 to 3 rather than
    // on from the seconds.
    QCOMPARE(fields.SpinnerPosition(), 2);
    fields.Step(1);
    fields.SpinnerReleased();
    QCOMPARE(Shown(fields), QStringLiteral("01:03:03"));
  }

  void LoadedTextsAreCarriedAndPadded_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("single digits") << QStringList{"1", "2", "3"} << "01:02:03";
    // 75 minutes become one hour and 15 minutes.
    QTest::newRow("minutes over 59") << QStringList{"00", "75", "00"} << "01:15:00";
    QTest::newRow("seconds over 59") << QStringList{"00", "00", "130"} << "00:01:10";
    // Hours have no larger field to carry into, so 250 is cut to 99.
    QTest::newRow("hours over 99") << QStringList{"250", "00", "10"} << "99:00:10";
    QTest::newRow("empty texts") << QStringList{"", "", ""} << "00:00:00";
    // Characters other than digits are removed before the number is read: "4a" gives 4, "-5" gives
    // 5 and "x" is left empty, which counts as 0.
    QTest::newRow("letters dropped") << QStringList{"x", "4a", "-5"} << "00:04:05";
  }

  void LoadedTextsAreCarriedAndPadded() {
    QFETCH(QStringList, stored);
    QFETCH(QString, shown);
    TimeFields fields;
    fields.Load(stored[0].toStdString(), stored[1].toStdString(), stored[2].toStdString());
    QCOMPARE(Shown(fields), shown);
    // Empty texts that are loaded do not ask for a selection, unlike a field emptied by typing.
    QCOMPARE(fields.TakeSelectAll(), std::nullopt);
  }

  void LoadingChoosesTheSeconds() {
    // Starts on the hours, so that the switch made by Load() is visible.
    TimeFields fields = At("00:00:10", TimeUnit::Hours);
    fields.Load("02", "30", "05");
    QCOMPARE(Shown(fields), QStringLiteral("02:30:05"));
    QCOMPARE(fields.SpinUnit(), TimeUnit::Seconds);
    QCOMPARE(fields.SpinnerPosition(), 5);
    // 720000 + 180000 + 500 = 900500.
    QCOMPARE(fields.TimePerMove(), 2u * 360000 + 30 * 6000 + 500);
  }
};

// No application object is created: TimeFields needs neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TimeFieldsTest)
#include "time_fields_test.moc"
