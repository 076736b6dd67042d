// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's wiring: the time panel, quick save and quick load, autosave and the
// single-ply random opening reach the game through the window's own menus and keys.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/data_file_check.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/learned_positions.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "tests/window/window_fixture.h"

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void timePanelSetsTheEnginesTime();
  void quickSaveAndQuickLoadThroughTheirKeys();
  void autosaveAppendsAFinishedGame();
  void singleRandomPlyStartsNoEngine();
  void unusableDatabasesAreNamedInTheStatusBar();
  void aLearnedResultThatCannotBeStoredIsNamedInTheStatusBar();
  void tableIsBuiltByTheEngineNotBeforeTheWindowShows();
  void networkEntryOfTheOpponentMenu();
  void boardKeysAfterTheTimePanelAndBackgroundOperation();

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::string savedFolder_;
};

void MainWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  savedFolder_ = ProgramFolder;
}

void MainWindowTest::cleanup() { ProgramFolder = savedFolder_; }

void MainWindowTest::timePanelSetsTheEnginesTime() {
  auto w = MakeWindow();
  QCOMPARE(Options.TimePerMove, 1000u);
  w->pnlZeit->StepSpinner(1);
  QCOMPARE(Options.TimePerMove, 1100u);
  w->pnlZeit->SetSpin(TimeUnit::Minutes);
  w->pnlZeit->StepSpinner(1);
  QCOMPARE(Options.TimePerMove, 7100u);
  QVERIFY(!Options.InfiniteTime);
  w->pnlZeit->chkNoTime->click();
  QVERIFY(Options.InfiniteTime);
  w->pnlZeit->chkNoTime->click();
  QVERIFY(!Options.InfiniteTime);
}

void MainWindowTest::quickSaveAndQuickLoadThroughTheirKeys() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(folder_->path().toStdString(), "");
  w->controller.ChooseMode(w->menus.miSpSp);
  for (char key : std::string("44537b")) TypeKey(*w, key);
  const uint32_t key = MainEngine.HashKey;
  QTest::keyClick(w->edtFocus, Qt::Key_F2);
  QFile saved(folder_->filePath("work/tmppos1.4gp"));
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(), QByteArray("244537"));

  TypeKey(*w, 'n');
  QCOMPARE(int(MainEngine.MoveCount), 0);
  QTest::keyClick(w->edtFocus, Qt::Key_F3);
  // Loading replays the whole record, the taken-back move too.
  QCOMPARE(RecordText(), std::string("44537"));
  QCOMPARE(int(MainEngine.MoveCount), 5);
  TypeKey(*w, 'b');
  QCOMPARE(MainEngine.HashKey, key);
  QCOMPARE(scripted::Starts.load(), 0);
}

void MainWindowTest::autosaveAppendsAFinishedGame() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(folder_->path().toStdString(), "");
  w->controller.ChooseMode(w->menus.miSpSp);
  w->menus.miAutosave->trigger();
  for (char key : std::string("1727374")) TypeKey(*w, key);
  QVERIFY(MainEngine.GameOver);
  w->menus.miAutosave->trigger();  // off: the next game is not written
  QTRY_VERIFY_WITH_TIMEOUT(!w->board->BlinkRunning(), 3000);
  TypeKey(*w, 'n');
  for (char key : std::string("2121212")) TypeKey(*w, key);
  QVERIFY(MainEngine.GameOver);
  QFile autosave(folder_->filePath("autosave.txt"));
  QVERIFY(autosave.open(QIODevice::ReadOnly));
  QCOMPARE(autosave.readAll(), QByteArray("1727374+\n"));
}

void MainWindowTest::singleRandomPlyStartsNoEngine() {
  auto w = MakeWindow();
  TypeKey(*w, '4');
  QVERIFY(WaitEngineIdle(*w));
  const int starts = scripted::Starts;
  w->frmRandomMoves->SelectCount(0);
  w->frmRandomMoves->SetWanted(false, true, false);  // "-": only the middle column
  w->randomOpening->SetShowDialog([] { return true; });
  w->menus.mi3new->trigger();
  QCOMPARE(RecordText(), std::string("4"));
  QCOMPARE(MainEngine.Cell(4, 6), Yellow);
  QVERIFY(!MainEngine.SideToMove);
  QCOMPARE(w->board->LastMoveCell(), std::make_pair(4, 6));
  QTest::qWait(50);
  QCOMPARE(scripted::Starts.load(), starts);
  QVERIFY(!Flags.RandomOpeningRunning);
}

// A database refused when it is opened (a FIFO) and one refused by the check that runs once
// the window is shown (zeroed records) are both named; the good or missing one is not.
void MainWindowTest::unusableDatabasesAreNamedInTheStatusBar() {
  const QString books = QCoreApplication::applicationDirPath() + "/books";
  struct Files {
    QString book8, book10;
    ~Files() { QFile::remove(book8), QFile::remove(book10); }
  } files{books + "/book.8", books + "/book.10"};
  QVERIFY(QDir().mkpath(books));
  QVERIFY(!QFile::exists(files.book8) && !QFile::exists(files.book10));
  QFile zeroed(files.book8);
  QVERIFY(zeroed.open(QIODevice::WriteOnly));
  // Of book.8's size, so that only the check of its bytes refuses it.
  zeroed.write(QByteArray(static_cast<qsizetype>(ShippedDataFile("books/book.8")->records * 7), '\0'));
  zeroed.close();
  QCOMPARE(mkfifo(files.book10.toLocal8Bit().constData(), 0600), 0);

  auto w = MakeWindow();
  const QString unused = QString::fromStdString(MessageText("_dbunused"));
  QTRY_VERIFY(w->status->Text1().contains(unused + "books/book.10, books/book.8"));
  QVERIFY(!w->status->Text1().contains("book.12"));
}

// The engine thread could not store what it proved (here a FIFO stands in the user book's
// place): the window names the file in its status bar.
void MainWindowTest::aLearnedResultThatCannotBeStoredIsNamedInTheStatusBar() {
  auto w = MakeWindow();
  ProgramFolder = folder_->path().toStdString() + "/";
  QVERIFY(QDir().mkpath(folder_->path() + "/work/userbook"));
  QCOMPARE(mkfifo((folder_->path() + "/work/userbook/userbook.12").toLocal8Bit().constData(), 0600), 0);
  MainEngine.MoveCount = 12;
  const bool stored = WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), 0, 20, true);
  MainEngine.MoveCount = 0;
  QVERIFY(!stored);
  QTRY_VERIFY2(w->status->Text1().contains("userbook.12"), qPrintable(w->status->Text1()));
}

// The settings only request the table; the engine thread builds it when its first command
// starts. The hash-size menu shows the requested size meanwhile.
void MainWindowTest::tableIsBuiltByTheEngineNotBeforeTheWindowShows() {
  MainEngine.ResizeTranspositionTable(MinHashExponent);  // as a fresh process starts
  auto w = MakeWindow();
  const int requested = MainEngine.HashExponent;
  QVERIFY(requested > MinHashExponent);
  QCOMPARE(MainEngine.TableEntryCount(), uint64_t{1} << MinHashExponent);
  QVERIFY(w->menus.miHashSize->title().contains(QString::number((uint64_t{8} << requested) >> 20)));
  TypeKey(*w, '4');  // the engine answers
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(MainEngine.TableEntryCount(), uint64_t{1} << requested);
}

// "&Netzwerk" in the opponent menu is there to be chosen, and enters network play.
void MainWindowTest::networkEntryOfTheOpponentMenu() {
  auto w = MakeWindow();
  QTcpServer probe;  // a free port on the loopback
  QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
  const int port = probe.serverPort();
  probe.close();
  w->networkMode->Play().SetPort(port);
  w->networkMode->Play().SetListenAddress("127.0.0.1");
  QVERIFY(w->menus.miNetz->isEnabled());
  w->menus.miNetz->trigger();
  QVERIFY(w->NetworkModeOn());
  QVERIFY(w->networkMode->Play().IsListening());
  QVERIFY(w->networkMode->Panels().pnlNetz->isVisibleTo(w.get()));
  QVERIFY(w->menus.miSpSp->isChecked());
  QTest::mouseClick(w->tools.btnNetz, Qt::LeftButton);
  QVERIFY(!w->NetworkModeOn());
}

// Wherever the time panel, "unendlich" or F11 leave the keyboard, the board's keys play.
void MainWindowTest::boardKeysAfterTheTimePanelAndBackgroundOperation() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  const auto typeToFocus = [](char key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key);
  };
  QCheckBox* box = w->pnlZeit->chkNoTime;
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));  // on the box itself
  QVERIFY2(Options.InfiniteTime, qPrintable(QString("checked %1 visible %2 size %3x%4")
                                                .arg(box->isChecked())
                                                .arg(box->isVisible())
                                                .arg(box->width())
                                                .arg(box->height())));
  typeToFocus('4');
  QCOMPARE(RecordText(), std::string("4"));

  // Digits typed into a time field set the time; Enter gives the keys back to the board.
  QTest::mouseClick(w->pnlZeit->edtSec, Qt::LeftButton);
  w->pnlZeit->edtSec->setFocus();
  w->pnlZeit->edtSec->selectAll();
  typeToFocus('5');
  QCOMPARE(Options.TimePerMove, 500u);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  typeToFocus('3');
  QCOMPARE(RecordText(), std::string("43"));
  w->pnlZeit->edtMin->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  typeToFocus('2');
  QCOMPARE(RecordText(), std::string("432"));

  // F11 lets the window work without the keyboard; switched off again (by the menu, as the
  // keyboard is elsewhere) the window takes the keys back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
  QVERIFY(w->menus.miBackground->isChecked());
  w->menus.miBackground->trigger();
  QVERIFY(!w->menus.miBackground->isChecked());
  QVERIFY(!(w->windowFlags() & Qt::WindowDoesNotAcceptFocus));
  QTRY_COMPARE(w->focusWidget(), static_cast<QWidget*>(w->edtFocus));
  QTest::keyClick(w->focusWidget(), '1');
  QCOMPARE(RecordText(), std::string("4321"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
