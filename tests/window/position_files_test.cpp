// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading position files through real files in a temporary program folder, with
// the dialogs and message boxes answered by the test.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/services/status_text.h"
#include "game/game_record.h"
#include "game/position_file.h"
#include "window/position_files.h"

namespace {

std::string StatusShown;
std::string Status2Shown;
void CaptureStatus(const std::string& text) { StatusShown = text; }
void CaptureStatus2(const std::string& text) { Status2Shown = text; }

class FakeHost : public PositionFileHost {
 public:
  void StopAndWaitEngine() override { ++stops; }
  void RestoreKeyFocus() override {}
  bool IsEngineMatchMode() const override { return false; }
  void ClearTranspositionTable() override {}
  void NewGameFull() override {
    ++newGames;
    ResetGameState();
    // In "&Rechner - Spieler" the new game starts the engine, which may show its book marker
    // before the load stops it.
    if (engineShowsBook) SetStatusText2(" Buch");
  }
  bool engineShowsBook = false;
  int stops = 0;
  int newGames = 0;
};

// Routes the game's autosave call to the position files, as the window does.
class AutosaveView : public NullGameView {
 public:
  void AppendAutosave(char result) override {
    if (files) files->AppendAutosave(result);
  }
  PositionFiles* files = nullptr;
};

QByteArray ReadAll(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

class PositionFilesTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  FakeHost host_;
  AutosaveView view_;
  GameRecord game_{view_};
  PositionFiles files_{host_, game_, nullptr};
  int readErrors_ = 0;
  int replaceQuestions_ = 0;
  bool replaceAnswer_ = false;
  QString chosenName_;

  QString Path(const QString& name) const { return folder_.filePath(name); }

  void Play(const char* moves) {
    ResetGameState();
    QCOMPARE(ReplayPositionFile(std::string("2") + moves, game_), PositionReadStatus::Loaded);
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    ProgramFolder = JoinPath(folder_.path().toStdString(), "");
    StatusTexts.first = CaptureStatus;
    StatusTexts.second = CaptureStatus2;
    view_.files = &files_;
    PositionFileDialogs dialogs;
    dialogs.chooseSaveName = [this](QWidget*) { return chosenName_; };
    dialogs.chooseOpenName = [this](QWidget*) { return chosenName_; };
    dialogs.confirmReplace = [this](QWidget*) {
      ++replaceQuestions_;
      return replaceAnswer_;
    };
    dialogs.showReadError = [this](QWidget*) { ++readErrors_; };
    files_.SetDialogs(dialogs);
  }

  void init() {
    ResetGameState();
    StatusShown.clear();
    readErrors_ = replaceQuestions_ = 0;
    host_.newGames = host_.stops = 0;
    files_.SetAutosaveEnabled(false);
  }

  void SaveAndLoadRoundTrip() {
    Play("44536");
    game_.TakeBack();
    game_.TakeBack();
    QVERIFY(files_.SavePosition(Path("round")));
    QCOMPARE(StatusShown, MessageText("_saved"));
    // The taken-back moves are saved too.
    QCOMPARE(ReadAll(Path("round.4gp")), QByteArray("244536"));

    Play("1");
    files_.LoadPosition(Path("round.4gp"));
    QCOMPARE(StatusShown, MessageText("_loaded"));
    QCOMPARE(host_.newGames, 1);
    QCOMPARE(readErrors_, 0);
    QCOMPARE(MainEngine.MoveCount, 5);  // the position after all saved moves, nothing left to replay
    QCOMPARE(FormatPositionFile(), std::string("244536"));
    QCOMPARE(MainEngine.Cell(6, 6), Yellow);
  }

  // The engine stopped for the loaded moves plays nothing: its book marker must not stay.
  void LoadLeavesNoBookMarkerOfTheStoppedEngine() {
    WriteFile(Path("book.4gp"), "2443");
    host_.engineShowsBook = true;
    files_.LoadPosition(Path("book.4gp"));
    host_.engineShowsBook = false;
    QCOMPARE(StatusShown, MessageText("_loaded"));
    QCOMPARE(Status2Shown, std::string());
    QCOMPARE(MainEngine.MoveCount, 3);
  }

  void EmptyBoardIsTheHeaderAlone() {
    QVERIFY(files_.SavePosition(Path("empty.4gp")));
    QCOMPARE(ReadAll(Path("empty.4gp")), QByteArray("2"));
    Play("33");
    files_.LoadPosition(Path("empty.4gp"));
    QCOMPARE(MainEngine.MoveCount, 0);
    QCOMPARE(StatusShown, MessageText("_loaded"));
  }

  void DamagedFileShowsTheReadErrorAndKeepsTheMovesRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("seventh disc into column 4") << QByteArray("24444444") << QByteArray("444444");
    QTest::newRow("letter among the moves") << QByteArray("2345a12") << QByteArray("345");
    QTest::newRow("header not a digit") << QByteArray("A44") << QByteArray();
  }

  void DamagedFileShowsTheReadErrorAndKeepsTheMovesRead() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, kept);
    WriteFile(Path("damaged.4gp"), content);
    files_.LoadPosition(Path("damaged.4gp"));
    QCOMPARE(readErrors_, 1);
    QVERIFY(StatusShown != MessageText("_loaded"));
    QCOMPARE(FormatPositionFile(), "2" + kept.toStdString());
    QCOMPARE(MainEngine.MoveCount, kept.size());
  }

  // A file that is missing, or is no file (a FIFO nobody writes would freeze the window, a
  // folder) or larger than any game, is not loaded and leaves the board.
  void MissingFileLeavesTheBoard_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("larger than any game") << "large";
  }
  void MissingFileLeavesTheBoard() {
    QFETCH(QString, kind);
    const QString name = Path("no-game.4gp");
    QFile::remove(name);
    QDir(name).removeRecursively();
    if (kind == "fifo") QCOMPARE(mkfifo(name.toLocal8Bit().constData(), 0600), 0);
    if (kind == "folder") QVERIFY(QDir().mkdir(name));
    if (kind == "large") WriteFile(name, "2" + QByteArray(2 << 20, '4'));
    Play("444");
    files_.LoadPosition(name);
    QCOMPARE(StatusShown, MessageText("_loaderror"));
    QCOMPARE(host_.newGames, 0);
    QCOMPARE(readErrors_, 0);
    QCOMPARE(MainEngine.MoveCount, 3);
    QFile::remove(name);
    QDir(name).removeRecursively();
  }

  void SaveIntoAMissingFolderFails() {
    QVERIFY(!files_.SavePosition(Path("missing/folder/game.4gp")));
    QCOMPARE(StatusShown, MessageText("_saveerror"));
    QVERIFY(!QFile::exists(Path("missing/folder/game.4gp")));
  }

  void QuickSaveAndQuickLoad() {
    QDir(PositionFiles::QuickSaveFolder()).removeRecursively();
    files_.QuickLoad();  // creates the work folder; the file is not there yet
    QCOMPARE(StatusShown, MessageText("_loaderror"));

    Play("1234");
    files_.QuickSave();
    files_.QuickSave();  // replaced without a question
    QCOMPARE(replaceQuestions_, 0);
    QCOMPARE(ReadAll(Path("work/tmppos1.4gp")), QByteArray("21234"));
    Play("7");
    files_.QuickLoad();
    QCOMPARE(FormatPositionFile(), std::string("21234"));
    QCOMPARE(StatusShown, MessageText("_loaded"));

    // F3 with a FIFO in the quick save's place: refused at once.
    QVERIFY(QFile::remove(Path("work/tmppos1.4gp")));
    QCOMPARE(mkfifo(Path("work/tmppos1.4gp").toLocal8Bit().constData(), 0600), 0);
    files_.QuickLoad();
    QCOMPARE(StatusShown, MessageText("_loaderror"));
    QCOMPARE(FormatPositionFile(), std::string("21234"));
    QVERIFY(QFile::remove(Path("work/tmppos1.4gp")));
  }

  void SaveDialogAsksBeforeReplacing() {
    WriteFile(Path("kept.4gp"), "277");
    chosenName_ = Path("kept.4gp");
    Play("5");
    replaceAnswer_ = false;
    files_.SaveWithDialog();
    QCOMPARE(replaceQuestions_, 1);
    QCOMPARE(ReadAll(Path("kept.4gp")), QByteArray("277"));
    replaceAnswer_ = true;
    files_.SaveWithDialog();
    QCOMPARE(ReadAll(Path("kept.4gp")), QByteArray("25"));

    chosenName_ = Path("fresh");
    files_.SaveWithDialog();
    QCOMPARE(replaceQuestions_, 2);
    QCOMPARE(ReadAll(Path("fresh.4gp")), QByteArray("25"));
    // The same name typed again names the file saved with the extension: it asks first.
    Play("33");
    replaceAnswer_ = false;
    files_.SaveWithDialog();
    QCOMPARE(replaceQuestions_, 3);
    QCOMPARE(ReadAll(Path("fresh.4gp")), QByteArray("25"));

    chosenName_.clear();  // cancelled
    StatusShown.clear();
    files_.SaveWithDialog();
    files_.LoadWithDialog();
    QVERIFY(StatusShown.empty());
  }

  // A dot in the folder ("anna.berger") does not stop the extension, so the load dialog's
  // filter still shows the file.
  void ADotInTheFolderStillGivesTheExtension() {
    QVERIFY(QDir(folder_.path()).mkpath("anna.berger"));
    Play("12");
    QVERIFY(files_.SavePosition(Path("anna.berger/game")));
    QCOMPARE(ReadAll(Path("anna.berger/game.4gp")), QByteArray("212"));
    QVERIFY(!QFile::exists(Path("anna.berger/game")));
  }

  void LoadDialogReplaysTheChosenFile() {
    WriteFile(Path("chosen.4gp"), "2617");
    chosenName_ = Path("chosen.4gp");
    files_.LoadWithDialog();
    QCOMPARE(FormatPositionFile(), std::string("2617"));
  }

  void AutosaveAppendsFinishedGames() {
    QFile::remove(files_.AutosaveFile());
    Play("1212121");  // autosave off: nothing written
    QVERIFY(!QFile::exists(files_.AutosaveFile()));

    files_.SetAutosaveEnabled(true);
    Play("1212121");
    Play("12123232");  // red's four in column 2
    Play("656173566152215676422337377473141445425321");
    QCOMPARE(ReadAll(files_.AutosaveFile()),
             QByteArray("1212121+\n12123232-\n656173566152215676422337377473141445425321=\n"));

    // A FIFO in its place (nobody reading it) would hold the end of the game: the line is
    // dropped, silently as every autosave failure.
    QVERIFY(QFile::remove(files_.AutosaveFile()));
    QCOMPARE(mkfifo(files_.AutosaveFile().toLocal8Bit().constData(), 0600), 0);
    Play("1212121");
    QVERIFY(QFile::remove(files_.AutosaveFile()));
  }

  void EnsureFolderCreatesOneLevel() {
    QVERIFY(PositionFiles::EnsureFolder(Path("one")));
    QVERIFY(QFileInfo(Path("one")).isDir());
    QVERIFY(PositionFiles::EnsureFolder(Path("one")));
    QVERIFY(!PositionFiles::EnsureFolder(Path("two/levels")));
  }
};

QTEST_MAIN(PositionFilesTest)
#include "position_files_test.moc"
