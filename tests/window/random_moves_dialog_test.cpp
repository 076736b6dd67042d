// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random-opening dialog: which controls it enables with and without the database files
// (written into a temporary program folder), and the choices it keeps between showings.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/services/engine_thread.h"
#include "engine/services/paths.h"
#include "window/random_moves_dialog.h"

namespace {

// A program folder holding the named files below "books".
struct ProgramFolderWith {
  explicit ProgramFolderWith(const QStringList& books) {
    QDir(folder.path()).mkdir(QStringLiteral("books"));
    for (const QString& name : books) {
      QFile file(folder.filePath(QStringLiteral("books/") + name));
      if (file.open(QIODevice::WriteOnly)) file.write("\0\0\0\0\0\0\0", 7);
    }
    ProgramFolder = JoinPath(folder.path().toStdString(), "");
  }
  QTemporaryDir folder;
};

}  // namespace

class RandomMovesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void EnablingFollowsTheDatabaseFiles_data() {
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<bool>("twoToEight");
    QTest::addColumn<bool>("nine");
    QTest::newRow("no database") << QStringList() << false << false;
    QTest::newRow("other books only") << QStringList{"book.sbk", "book.12"} << false << false;
    QTest::newRow("8 discs") << QStringList{"book.8"} << true << false;
    QTest::newRow("10 discs") << QStringList{"book.10"} << false << true;
    QTest::newRow("both") << QStringList{"book.8", "book.10"} << true << true;
  }

  void EnablingFollowsTheDatabaseFiles() {
    QFETCH(QStringList, books);
    QFETCH(bool, twoToEight);
    QFETCH(bool, nine);
    const ProgramFolderWith folder(books);
    TfrmRandomMoves dialog;
    QVERIFY(dialog.rdbNumbers[0]->isEnabled());
    for (int tag = 1; tag <= 7; ++tag) QCOMPARE(dialog.rdbNumbers[tag]->isEnabled(), twoToEight);
    QCOMPARE(dialog.rdbNumbers[8]->isEnabled(), nine);
    QCOMPARE(dialog.btnOk->isEnabled(), twoToEight || nine);
    QVERIFY(dialog.btnCancel->isEnabled());
  }

  void FilesAreLookedForOnlyAtCreation() {
    const ProgramFolderWith folder({});
    TfrmRandomMoves dialog;
    QFile file(folder.folder.filePath(QStringLiteral("books/book.8")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    dialog.chkDraw->setChecked(false);  // any change that re-checks OK
    QVERIFY(!dialog.btnOk->isEnabled());
    QVERIFY(!dialog.rdbNumbers[1]->isEnabled());
  }

  void WantedOutcomesAreBits() {
    const ProgramFolderWith folder({"book.8"});
    TfrmRandomMoves dialog;
    QCOMPARE(dialog.RandomWanted(), RandomWantsWin | RandomWantsLoss | RandomWantsDraw);
    dialog.chkWin->setChecked(false);
    QCOMPARE(dialog.RandomWanted(), RandomWantsLoss | RandomWantsDraw);
    dialog.SetWanted(false, false, true);
    QCOMPARE(dialog.RandomWanted(), RandomWantsDraw);
    QVERIFY(dialog.btnOk->isEnabled());
    // No wanted outcome could ever be met: OK stays off rather than start an endless search.
    dialog.chkDraw->setChecked(false);
    QCOMPARE(dialog.RandomWanted(), 0);
    QVERIFY(!dialog.btnOk->isEnabled());
  }

  void ChoiceStaysBetweenShowings() {
    const ProgramFolderWith folder({"book.8", "book.10"});
    TfrmRandomMoves dialog;
    QCOMPARE(dialog.ChosenCount(), 0);
    dialog.SelectCount(3);  // the settings' default: four plies
    QCOMPARE(dialog.ChosenCount(), 3);

    // The user picks nine plies, unticks "=" and confirms.
    QTimer::singleShot(0, &dialog, [&dialog] {
      QTest::mouseClick(dialog.rdbNumbers[8], Qt::LeftButton);
      QTest::mouseClick(dialog.chkDraw, Qt::LeftButton);
      QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenCount(), 8);

    // Opened again and cancelled with Esc: everything as it was left.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(dialog.rdbNumbers[8]->isChecked());
    QCOMPARE(dialog.ChosenCount(), 8);
    QCOMPARE(dialog.RandomWanted(), RandomWantsWin | RandomWantsLoss);
  }
};

QTEST_MAIN(RandomMovesDialogTest)
#include "random_moves_dialog_test.moc"
