// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The information rows and the status bar: how report texts split into caption and value.
#include <QTest>

#include "engine/services/message_texts.h"
#include "lang/language_file.h"
#include "window/info_display.h"

// Drives the row display and the status bar fields directly, without the program's main window,
// and reads back the texts, alignment and widths of their labels. Row checks pass one array of
// texts to the display, where array index i lands in row i + 1, then compare the labels row by
// row. Width checks for the status bar need a shown bar and a running event loop, so they wait for
// the layout instead of reading it at once. Each test builds its own widgets; the loaded message
// texts are shared, so the test that switches languages puts the defaults back.
class InfoDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void splitsCaptionAndValue_data();
  void splitsCaptionAndValue();
  void singleFieldAndLayout();
  void statusFields();
  void captionsOfEveryShippedLanguageFit();
  void longStatusReadsInFull();
  void aMessageLongerThanField1TakesRoomFromField2();
};

// Qt Test runs splitsCaptionAndValue once for each row here, matching the columns by name. An
// expected caption is a blank plus what stands before the first colon; the value is what follows
// it, blanks included.
void InfoDisplayTest::splitsCaptionAndValue_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("value");
  QTest::newRow("caption and value") << "Wert:-12"
                                     << " Wert"
                                     << "-12";
  QTest::newRow("percent") << "Hash:50%"
                           << " Hash"
                           << "50%";
  QTest::newRow("second colon stays in the value") << "a:b:c"
                                                   << " a"
                                                   << "b:c";
  // Without a colon the whole text is the value, and the caption is just its leading blank.
  QTest::newRow("no colon") << "fertig"
                            << " "
                            << "fertig";
  QTest::newRow("single blank") << " "
                                << " "
                                << " ";
  QTest::newRow("leading colon") << ":7"
                                 << " "
                                 << "7";
  QTest::newRow("value keeps its blank") << "kKn/s : 12"
                                         << " kKn/s "
                                         << " 12";
  // The limit applies to the value, not to the whole text: 300 characters follow the colon and 255
  // stay. Cutting the 304 characters first would leave only 251.
  QTest::newRow("value cut at 255") << "Zug:" + QString(300, 'x') << " Zug" << QString(255, 'x');
}

void InfoDisplayTest::splitsCaptionAndValue() {
  QFETCH(QString, text);
  QFETCH(QString, caption);
  QFETCH(QString, value);
  QWidget parent;
  InfoDisplay info(&parent);
  std::array<QString, InfoDisplay::RowCount> texts;
  texts.fill("x:y");
  // Index 3 is row 4, as rows count from 1. The other rows hold "x:y", so row 5 shows that a long
  // or odd text does not spill into its neighbour.
  texts[3] = text;
  info.ShowSearchInfo(texts);
  QCOMPARE(info.Caption(4)->text(), caption);
  QCOMPARE(info.Value(4)->text(), value);
  QCOMPARE(info.Caption(5)->text(), QString(" x"));
}

void InfoDisplayTest::singleFieldAndLayout() {
  QWidget parent;
  InfoDisplay info(&parent);
  std::array<QString, InfoDisplay::RowCount> texts;
  // Every row gets its own number as caption, so a swapped or shifted row would show.
  for (int i = 0; i < InfoDisplay::RowCount; ++i) texts[i] = QString("%1:?").arg(i + 1);
  info.ShowSearchInfo(texts);
  info.SetInfoLayout(true);
  for (int row = 1; row <= 7; ++row) {
    QCOMPARE(info.Caption(row)->text(), QString(" %1").arg(row));
    QVERIFY(info.Caption(row)->alignment() & Qt::AlignHCenter);
  }
  info.ShowInfoField(3, "+ (Buch)");
  QCOMPARE(info.Value(3)->text(), QString("+ (Buch)"));
  // Rows outside 1 to 7 must be ignored: both neighbours of the range and a negative number are
  // tried.
  for (int row : {0, 8, -1}) info.ShowInfoField(row, "nowhere");
  for (int row = 1; row <= 7; ++row) QVERIFY(info.Value(row)->text() != "nowhere");
  info.SetInfoLayout(false);
  QVERIFY(info.Caption(1)->alignment() & Qt::AlignLeft);
  // Cleared labels hold one blank, not an empty text.
  info.ClearSearchInfo();
  for (int row = 1; row <= 7; ++row) {
    QCOMPARE(info.Caption(row)->text(), QString(" "));
    QCOMPARE(info.Value(row)->text(), QString(" "));
  }
}

void InfoDisplayTest::statusFields() {
  QStatusBar bar;
  StatusFields status(&bar);
  // Field 1 puts a blank before whatever it gets, even before a text that already starts with one;
  // field 2 gives its text back unchanged.
  const struct { QString text, shown; } cases[] = {{"", " "}, {"Gelb gewinnt", " Gelb gewinnt"}, {" x", "  x"}};
  for (const auto& c : cases) {
    status.SetStatusText(c.text);
    QCOMPARE(status.Text1(), c.shown);
    status.SetStatusText2(c.text);
    QCOMPARE(status.Text2(), c.text);
  }
}

// The captions the engine's progress texts bring, in every language of the shipped file,
// are not cut by their 38-pixel fields.
void InfoDisplayTest::captionsOfEveryShippedLanguageFit() {
  QWidget parent;
  InfoDisplay info(&parent);
  const std::vector<std::string> languages = ListLanguages(KORBALT_DATA_DIR);
  // An empty list would let the loop below pass without checking anything.
  QVERIFY(languages.size() >= 2);
  for (const std::string& language : languages) {
    LoadLanguage(KORBALT_DATA_DIR, language);
    // The order is that of the rows. "_kNodes" serves twice: index 5 adds "/s : 1234", so the
    // caption of row 6 is the longer one, with "/s " at its end.
    const char* const keys[InfoDisplay::RowCount] = {"_zug",  "_depthx", "_wert", "_kNodes",
                                                     "_Time", "_kNodes", "_hash"};
    std::array<QString, InfoDisplay::RowCount> texts;
    for (int i = 0; i < InfoDisplay::RowCount; ++i)
      texts[i] = QString::fromStdString(MessageText(keys[i])) + (i == 5 ? "/s : 1234" : ":12");
    info.ShowSearchInfo(texts);
    for (int row = 1; row <= InfoDisplay::RowCount; ++row) {
      const QLabel* caption = info.Caption(row);
      QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->contentsRect().width(),
               qPrintable(QString::fromStdString(language) + ":" + caption->text()));
    }
  }
  // LoadLanguage replaced the texts MessageText returns, which would otherwise stay in the last
  // language for later tests.
  LoadDefaultMessageTexts();
}

// Field 1 takes the width field 2 leaves, and a message too long even for that is in its hint.
void InfoDisplayTest::longStatusReadsInFull() {
  QStatusBar bar;
  bar.setFixedWidth(466);         // the window's width
  bar.setSizeGripEnabled(false);  // as in the window
  StatusFields status(&bar);
  bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&bar));
  auto* first = bar.findChild<QLabel*>("oStatusField1");
  auto* second = bar.findChild<QLabel*>("oStatusField2");
  QVERIFY(first && second);
  const QString message = "Stellung konnte nicht geladen werden";
  status.SetStatusText(message);
  // The layout settles in the event loop, so the width is polled. Being clearly over FieldWidth
  // proves that field 1 took the spare room.
  QTRY_VERIFY2(first->width() > StatusFields::FieldWidth + 10,
               qPrintable(QString("%1 %2").arg(first->width()).arg(second->width())));
  QCOMPARE(second->width(), StatusFields::FieldWidth);
  QCOMPARE(first->toolTip(), message);
  // A wider window shows it whole.
  bar.setFixedWidth(900);
  // The blank that field 1 puts in front counts towards the width, though the hint above holds the
  // message without it.
  QTRY_VERIFY(first->width() >= first->fontMetrics().horizontalAdvance(" " + message));
  QCOMPARE(second->width(), StatusFields::FieldWidth);
}

// A failed save's German text does not fit field 1 of the window's width: field 2 yields what
// its own text does not need, so the message reads in full, and takes its width back after.
void InfoDisplayTest::aMessageLongerThanField1TakesRoomFromField2() {
  QStatusBar bar;
  bar.setFixedWidth(466);  // the window's width
  bar.setSizeGripEnabled(false);
  StatusFields status(&bar);
  bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&bar));
  auto* first = bar.findChild<QLabel*>("oStatusField1");
  auto* second = bar.findChild<QLabel*>("oStatusField2");
  const QString message = "Stellung konnte nicht gespeichert werden";
  const int needed = first->fontMetrics().horizontalAdvance(" " + message);
  // Guards the premise: if the message fitted beside a full field 2, nothing would have to yield
  // and the checks below would prove nothing.
  QVERIFY2(needed > 466 - StatusFields::FieldWidth, "the message fits beside a whole field 2 anyway");
  for (const QString& side : {QString(), QString(" Buch")}) {
    status.SetStatusText2(side);
    status.SetStatusText(message);
    QTRY_VERIFY2(first->width() >= needed, qPrintable(QString("%1 < %2").arg(first->width()).arg(needed)));
    QVERIFY(second->width() >= second->fontMetrics().horizontalAdvance(side));
    // A short message gives field 2 its full width back, which also resets the bar for the second
    // round.
    status.SetStatusText("fertig");
    QTRY_COMPARE(second->width(), StatusFields::FieldWidth);
  }
}

// Creates the application object that widgets need before running the slots. The moc include must
// follow because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(InfoDisplayTest)
#include "info_display_test.moc"
