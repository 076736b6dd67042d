// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics dialog: every row and column shows its count, the reset empties them all,
// and every text comes from the language.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "lang/language_file.h"
#include "window/statistics_dialog.h"

// Tests the statistics dialog through its real table, button and note. The dialog works on the
// GameStatistics object the test passes in: counts added there appear after Refresh(), and a
// confirmed reset empties that same object. The question before the reset is a replaceable
// callback, so the tests answer it without a message box. For the texts, a language is loaded
// first and ApplyTexts() then brings it into the dialog.
class StatisticsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsEveryCountAndResetsThemAll() {
    GameStatistics statistics;
    statistics.SetCounts(StatisticsRow::Level1, {4, 1, 2});
    statistics.SetCounts(StatisticsRow::TwoPlayers, {0, 3, 0});
    statistics.SetCounts(StatisticsRow::Network, {1, 0, 9});
    StatisticsDialog dialog(statistics, nullptr);
    const QTableWidget* table = dialog.table();
    QCOMPARE(table->rowCount(), StatisticsRowCount);
    // Reads a row as the user sees it: the three counts followed by their total.
    const auto row = [table](int r) {
      QStringList texts;
      for (int c = 0; c < table->columnCount(); ++c) texts << table->item(r, c)->text();
      return texts;
    };
    // The total is computed, not stored: 4 + 1 + 2 = 7.
    QCOMPARE(row(0), QStringList({"4", "1", "2", "7"}));
    // No counts were set for this row, so it shows zeros rather than empty cells.
    QCOMPARE(row(4), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(row(5), QStringList({"0", "3", "0", "3"}));
    QCOMPARE(row(6), QStringList({"1", "0", "9", "10"}));
    // Counted while the dialog is open: shown on refresh.
    statistics.Add(StatisticsRow::Level1, GameOutcome::Won);
    dialog.Refresh();
    QCOMPARE(row(0), QStringList({"5", "1", "2", "8"}));

    // The reset asks first: "no" keeps every count.
    QSignalSpy reset(&dialog, &StatisticsDialog::statisticsReset);
    int asked = 0;
    bool answer = false;
    // Captured by reference, so changing answer below changes the reply without installing the
    // callback again, and asked shows that each click put the question once.
    dialog.confirmReset = [&](QWidget*) {
      ++asked;
      return answer;
    };
    QTest::mouseClick(dialog.resetButton(), Qt::LeftButton);
    QCOMPARE(asked, 1);
    // The signal reports a reset that took place, not a click on the button.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(row(0), QStringList({"5", "1", "2", "8"}));
    answer = true;
    QTest::mouseClick(dialog.resetButton(), Qt::LeftButton);
    QCOMPARE(asked, 2);
    QCOMPARE(reset.count(), 1);
    // The caller's object itself is back to its default state, and the table follows without a
    // call to Refresh().
    QCOMPARE(statistics, GameStatistics());
    for (int r = 0; r < StatisticsRowCount; ++r) QCOMPARE(row(r), QStringList({"0", "0", "0", "0"}));
  }

  void textsFollowTheLanguageAndFitTheirCells() {
    GameStatistics statistics;
    StatisticsDialog dialog(statistics, nullptr);
    const struct {
      const char* language;
      const char* title;
      const char* firstColumn;
      const char* twoPlayers;
    } cases[] = {{"English", "Statistics", "won", "Two players (for Yellow)"},
                 {"Deutsch", "Statistik", "gewonnen", "Zwei Spieler (für Gelb)"}};
    // One dialog goes through both languages, so the second round also proves that the texts of
    // the first are replaced.
    for (const auto& c : cases) {
      LoadLanguage(JoinPath(KORBALT_DATA_DIR, ""), c.language);
      // The level names are handed in by the caller and title the first rows; the other titles
      // come from the language just loaded, so the order of these two calls matters.
      dialog.ApplyTexts({"L1", "L2", "L3", "L4", "L5"});
      QCOMPARE(dialog.windowTitle(), QString(c.title));
      QTableWidget* table = dialog.table();
      QCOMPARE(table->horizontalHeaderItem(0)->text(), QString(c.firstColumn));
      QCOMPARE(table->verticalHeaderItem(0)->text(), QString("L1"));
      QCOMPARE(table->verticalHeaderItem(5)->text(), QString::fromUtf8(c.twoPlayers));
      dialog.show();
      // Widths are compared after the window is exposed, when the layout has given the headers and
      // columns their real sizes.
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      // No title cut: every row title as wide as its text, every column as its title.
      const QFontMetrics metrics(table->verticalHeader()->font());
      QVERIFY(table->verticalHeader()->width() >= metrics.horizontalAdvance(QString::fromUtf8(c.twoPlayers)));
      for (int column = 0; column < table->columnCount(); ++column)
        QVERIFY(table->columnWidth(column) >= metrics.horizontalAdvance(table->horizontalHeaderItem(column)->text()));
      QVERIFY(!dialog.resetButton()->text().contains("????"));
      // The note says how games are counted, within the table's width.
      QVERIFY(dialog.note()->text().length() > 40 && !dialog.note()->text().contains("????"));
      // A child widget counts as visible just while its window is shown, so this check has to come
      // before hide().
      QVERIFY(dialog.note()->isVisible() && dialog.note()->width() <= table->width());
      dialog.hide();
    }
  }
};

QTEST_MAIN(StatisticsDialogTest)
#include "statistics_dialog_test.moc"
