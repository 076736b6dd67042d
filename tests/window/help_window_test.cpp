// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: F1 shows the shipped page of the language inside the program, the pages'
// own links stay there, and an address outside that no program opens is shown to the user.
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "tests/window/window_fixture.h"
#include "window/help_window.h"

namespace {

std::string ShippedData() { return JoinPath(KORBALT_DATA_DIR, ""); }

QStringList Opened;
bool OpenerResult = false;
bool RecordOpening(const QString& address) {
  Opened << address;
  return OpenerResult;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    savedFolder_ = ProgramFolder;
    ProgramFolder = ShippedData();
    AddressOpener = RecordOpening;
    Opened.clear();
  }
  void cleanup() {
    ProgramFolder = savedFolder_;
    LoadDefaultMessageTexts();
  }
  void f1ShowsThePageOfTheLanguageInsideTheProgram();
  void linksBetweenThePagesStayInTheWindow();
  void anAddressNoProgramOpensIsShown();
  void aPageThatIsNoFileShowsNothing();

 private:
  std::string savedFolder_;
};

void HelpWindowTest::f1ShowsThePageOfTheLanguageInsideTheProgram() {
  auto w = MakeWindow();
  ProgramFolder = ShippedData();  // the window starts in the test program's folder
  w->show();
  const struct {
    const char* language;
    const char* page;
    const char* title;
  } cases[] = {{"Deutsch", "help/hilfe.htm", "Korbalt – Hilfe"},
               {"English", "help/help.htm", "Korbalt – Help"},
               {"Deutsch", "help/hilfe.htm", "Korbalt – Hilfe"}};
  for (const auto& c : cases) {
    w->language->Load(c.language);
    QCOMPARE(w->menus.miHelp->shortcut(), QKeySequence(Qt::Key_F1));
    w->menus.miHelp->trigger();
    QVERIFY2(w->language->Help() != nullptr, c.language);
    QVERIFY2(w->language->Help()->isVisible(), c.language);
    const QUrl shown = w->language->Help()->Browser()->source();
    QVERIFY2(shown.toLocalFile().endsWith(c.page), qPrintable(shown.toString()));
    QCOMPARE(w->language->Help()->windowTitle(), QString(c.title));
    QVERIFY(w->language->Help()->Browser()->toPlainText().size() > 500);
  }
  // A language switch while it is open turns the page over.
  w->language->Load("English");
  QVERIFY(w->language->Help()->Browser()->source().toLocalFile().endsWith("help/help.htm"));
  QVERIFY(Opened.isEmpty());
}

void HelpWindowTest::linksBetweenThePagesStayInTheWindow() {
  HelpWindow help;
  const QString page = QString::fromStdString(JoinPath(ProgramFolder, "help/help.htm"));
  help.ShowPage(page, false);
  emit help.Browser()->anchorClicked(QUrl("#keys"));
  QCOMPARE(help.Browser()->source(), QUrl::fromLocalFile(page).resolved(QUrl("#keys")));
  emit help.Browser()->anchorClicked(QUrl("hilfe.htm"));
  QVERIFY(help.Browser()->source().toLocalFile().endsWith("help/hilfe.htm"));
  QVERIFY(help.Browser()->isBackwardAvailable());
  QVERIFY(Opened.isEmpty());
}

void HelpWindowTest::anAddressNoProgramOpensIsShown() {
  const struct {
    bool opens;
    bool german;
    const char* text;  // of the message, empty when none comes
  } cases[] = {{true, true, ""},
               {false, true, "Es ließ sich kein Programm starten"},
               {false, false, "No program could be started"}};
  for (const auto& c : cases) {
    Opened.clear();
    OpenerResult = c.opens;
    HelpWindow help;
    help.ShowPage(QString::fromStdString(JoinPath(ProgramFolder, "help/help.htm")), c.german);
    QString text, address;
    QTimer::singleShot(0, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible()) continue;
        text = box->text();
        address = box->informativeText();
        box->accept();
      }
    });
    emit help.Browser()->anchorClicked(QUrl("https://korbalt.example.org/en/"));
    QCOMPARE(Opened, QStringList{"https://korbalt.example.org/en/"});
    QCoreApplication::processEvents();
    QVERIFY2(c.opens ? text.isEmpty() : text.startsWith(c.text), qPrintable(text));
    QCOMPARE(address, c.opens ? QString() : QString("https://korbalt.example.org/en/"));
  }
}

// F1 with a FIFO in the page's place (nobody writing it) froze the window: the page is read
// without waiting and shows as missing; a link to a FIFO does the same.
void HelpWindowTest::aPageThatIsNoFileShowsNothing() {
  QTemporaryDir folder;
  QFile page(folder.filePath("help.htm"));
  QVERIFY(page.open(QIODevice::WriteOnly));
  page.write("<html><body><p>Help</p><a href=\"fifo.htm\">more</a></body></html>");
  page.close();
  QCOMPARE(mkfifo(folder.filePath("fifo.htm").toLocal8Bit().constData(), 0600), 0);
  HelpWindow help;
  help.ShowPage(folder.filePath("fifo.htm"), false);
  QVERIFY(help.Browser()->toPlainText().isEmpty());
  help.ShowPage(folder.filePath("help.htm"), false);
  QCOMPARE(help.Browser()->toPlainText().trimmed(), QString("Help\nmore"));
  emit help.Browser()->anchorClicked(QUrl("fifo.htm"));
  QVERIFY(help.Browser()->toPlainText().isEmpty());
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
