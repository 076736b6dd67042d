// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's settings, language and picture sets: a language switch reaches every
// caption and hint there is, a missing language file leaves "????", and a picture set
// brings its pictures and its separator.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include <sys/stat.h>
#include "engine/core/transposition_table.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "lang/language_file.h"
#include "settings/ini_file.h"
#include "settings/picture_set.h"
#include "settings/settings.h"
#include "settings/user_settings_folder.h"
#include "tests/window/window_fixture.h"
#include "window/about_box.h"

namespace {

const std::filesystem::path Shipped =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";

// A program folder with copies of the shipped language file and picture sets.
struct ProgramCopy {
  ProgramCopy() {
    root = dir.path().toStdString();
    std::filesystem::copy(Shipped / "lang.cfg", root / "lang.cfg");
    std::filesystem::copy(Shipped / "images", root / "images", std::filesystem::copy_options::recursive);
    ProgramFolder = root.string() + "/";
  }
  std::filesystem::path SettingsFile() const {
    return root / SettingsFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
  }
  QTemporaryDir dir;
  std::filesystem::path root;
};

QString TextOf(QObject* object, ControlProperty property) {
  const bool caption = property == ControlProperty::Caption;
  if (auto* menu = qobject_cast<QMenu*>(object)) return caption ? menu->title() : menu->toolTip();
  if (auto* action = qobject_cast<QAction*>(object))
    return caption ? action->text().section('\t', 0, 0) : action->toolTip();
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return caption ? button->text() : button->toolTip();
  if (auto* label = qobject_cast<QLabel*>(object)) return caption ? label->text() : label->toolTip();
  return "(no text)";
}

QRgb CentreOf(const QPixmap& picture) { return picture.toImage().pixel(picture.width() / 2, picture.height() / 2); }

}  // namespace

class WindowSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void languageSwitchReachesEveryControl() {
    auto w = MakeWindow();
    ProgramCopy program;
    const IniFile file = IniFile::Load(program.root / "lang.cfg");
    for (const char* language : {"English", "Deutsch"}) {
      w->language->Load(language);
      int controlsFound = 0;
      for (const ControlKey& key : ControlKeys) {
        const QString expected = QString::fromStdString(file.ReadString(language, key.key, "????"));
        for (QObject* control : w->findChildren<QObject*>(QString::fromUtf8(key.control.data(), key.control.size()))) {
          ++controlsFound;
          QCOMPARE(TextOf(control, key.property), expected);
        }
      }
      QVERIFY(controlsFound > 50);
      const bool german = std::string(language) == "Deutsch";
      QCOMPARE(w->menus.miHelp->isEnabled(), german);
      QCOMPARE(w->tools.btnHelp->isEnabled(), german);
      QCOMPARE(w->language->German(), german);
      QVERIFY(w->menus.miHashSize->title().endsWith(" MB"));
    }
    QCOMPARE(w->menus.miLoadBook->text(), QString("wide..."));
  }

  void languageMenuSwitchesTheLanguage() {
    auto w = MakeWindow();
    ProgramCopy program;
    w->menus.miLang->clear();
    w->language->FillMenu();
    const QList<QAction*> entries = w->menus.miLang->actions();
    QCOMPARE(entries.size(), 2);
    entries[1]->trigger();
    QCOMPARE(w->language->Current(), std::string("English"));
    QCOMPARE(w->menus.miFile->title(), QString("&File"));
    QVERIFY(entries[1]->isChecked() && !entries[0]->isChecked());
  }

  void missingLanguageFileShowsQuestionMarks() {
    auto w = MakeWindow();
    // At start-up the table is allocated after the language is loaded: the hash-size menu's own caption.
    QVERIFY(w->menus.miHashSize->title().endsWith(" MByte"));
    QTemporaryDir empty;
    ProgramFolder = empty.path().toStdString() + "/";
    w->language->Load("Deutsch");
    QCOMPARE(w->menus.miFile->title(), QString("????"));
    QCOMPARE(w->tools.btnNew->toolTip(), QString("????"));
    QCOMPARE(w->lblOnMove->text(), QString("????"));
    w->menus.miLang->clear();
    w->language->FillMenu();
    QVERIFY(w->menus.miLang->actions().isEmpty());
  }

  void aboutBoxFollowsTheLanguage() {
    auto w = MakeWindow();
    ProgramCopy program;
    w->language->Load("English");
    w->menus.miInfo->trigger();
    QVERIFY(w->language->AboutBox()->isVisible());
    // The title and the About box show the one version of the build.
    QCOMPARE(w->windowTitle(), QString("Korbalt 2.1.2"));
    QCOMPARE(w->language->AboutBox()->ProductName->text(), QString("Korbalt 2.1.2"));
    QCOMPARE(w->language->AboutBox()->lblSpende->text(), QString("Donation website"));
    QCOMPARE(w->language->AboutBox()->Label1->text(), QString::fromStdString(AboutBoxTexts(false).webAddress));
    w->language->AboutBox()->hide();
    w->language->Load("Deutsch");
    w->menus.miInfo->trigger();
    QCOMPARE(w->language->AboutBox()->lblSpende->text(), QString("Spendenseite"));
    QCOMPARE(w->language->AboutBox()->lblTHX->text(), QString("Dank für Kritik, Tips, Tests und/oder Bier an: "));

    // A pressed link is maroon until the button is released outside it (which opens nothing).
    LinkLabel* link = w->language->AboutBox()->lblSpende;
    QSignalSpy opened(link, &LinkLabel::clicked);
    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(opened.count(), 0);
    w->language->AboutBox()->hide();
  }

  void pictureSetBringsItsPicturesAndSeparator() {
    auto w = MakeWindow();
    ProgramCopy program;
    {
      IniFile ini;
      ini.WriteInteger("set1", "gap", 0);
      ini.WriteInteger("set2", "gap", 1);
      QVERIFY(ini.Save(program.SettingsFile()));
    }
    for (QAction* entry : w->menus.pictureSets->actions()) delete entry;
    w->pictureSets->BuildSetMenu({{1, 0}, {2, 1}});
    auto* set1 = w->menus.miLayout->findChild<QAction*>("miSet1");
    auto* set2 = w->menus.miLayout->findChild<QAction*>("miSet2");
    QVERIFY(set1 && set2);
    const auto pictures1 = LoadPictureSet(program.root, PictureFolderOf(1));
    const auto pictures2 = LoadPictureSet(program.root, PictureFolderOf(2));
    QVERIFY(pictures1 && pictures2);

    set2->trigger();
    QCOMPARE(w->board->CellGap(), 1);
    QVERIFY(w->menus.miTrenn->isChecked());
    QCOMPARE(w->board->Cell(3, 4)->geometry(), QRect(102, 152, 49, 49));
    QCOMPARE(CentreOf(w->board->Pictures().red), pictures2->red.pixel(25, 25));

    set1->trigger();
    QCOMPARE(w->board->CellGap(), 0);
    QCOMPARE(w->board->Cell(3, 4)->geometry(), QRect(102, 152, 50, 50));
    QCOMPARE(CentreOf(w->board->Pictures().back), pictures1->back.pixel(25, 25));

    w->menus.miTrenn->trigger();  // the separator by hand, kept with the set
    QCOMPARE(w->board->Cell(1, 1)->size(), QSize(49, 49));
    w->settings.Save();
    const IniFile saved = IniFile::Load(program.SettingsFile());
    QCOMPARE(saved.ReadInteger("Oberflaeche", "Aktset", 0), 1);
    QCOMPARE(saved.ReadInteger("set1", "gap", -1), 1);
    QCOMPARE(saved.ReadInteger("set2", "gap", -1), 1);
  }

  // The shipped sets are the program's drawings, so the board draws them afresh at its size
  // and pixel density; a set whose bitmaps were painted over is scaled from them instead.
  void shippedSetsAreDrawnAtTheBoardsSize() {
    auto w = MakeWindow();
    ProgramCopy program;
    for (int set = 1; set <= 3; ++set) {
      w->pictureSets->PictureFolder = PictureFolderOf(set);
      QVERIFY(w->pictureSets->LoadPictureSet());
      QVERIFY2(w->board->Pictures().draw != nullptr, qPrintable(QString("set %1").arg(set)));
    }
    QImage painted(program.root.string().c_str() + QString("/images/set3/Red.bmp"));
    painted.setPixel(25, 25, qRgb(1, 2, 3));
    QVERIFY(painted.save(program.root.string().c_str() + QString("/images/set3/Red.bmp"), "BMP"));
    QVERIFY(w->pictureSets->LoadPictureSet());
    QVERIFY(w->board->Pictures().draw == nullptr);
    w->board->RedrawBoard(false);
    QCOMPARE(w->board->Cell(1, 1)->pixmap().toImage(), w->board->Pictures().back.toImage());
  }

  // The high-contrast set tells its discs apart without colour: in grey they still differ
  // over most of the disc, and a first run lists it with the other shipped sets.
  void contrastSetDiscsDifferInGrey() {
    ProgramCopy program;
    const auto set = LoadPictureSet(program.root, PictureFolderOf(3));
    QVERIFY(set);
    int inDisc = 0, different = 0;
    for (int y = 0; y < set->red.height(); ++y) {
      for (int x = 0; x < set->red.width(); ++x) {
        if ((x - 25) * (x - 25) + (y - 25) * (y - 25) > 18 * 18) continue;
        ++inDisc;
        if (std::abs(qGray(set->red.pixel(x, y)) - qGray(set->yellow.pixel(x, y))) > 80) ++different;
      }
    }
    QVERIFY2(different * 2 > inDisc, qPrintable(QString("%1 of %2").arg(different).arg(inDisc)));
    auto w = MakeWindow();  // a first run: no settings file yet
    ProgramFolder = program.root.string() + "/";
    const Settings settings = ::LoadSettings(WindowSettings::StoreOfProgram());
    QCOMPARE(int(settings.pictureSets.size()), 3);
  }

  // A FIFO in lang.cfg's place must not hang the window: the language is refused, the status
  // bar names the file (in English, there being no texts), and the window goes on.
  void aLanguageFileThatIsNoFileIsNamedInTheStatusBar() {
    auto w = MakeWindow();
    QTemporaryDir folder;
    ProgramFolder = folder.path().toStdString() + "/";
    QCOMPARE(mkfifo((ProgramFolder + LanguageFileName).c_str(), 0600), 0);
    w->language->Load("Deutsch");
    QCOMPARE(w->lblOnMove->text(), QString("????"));
    QVERIFY2(w->status->Text1().contains("lang.cfg is not used: not a regular file"), qPrintable(w->status->Text1()));
  }

  // Settings changed in this session and lost at exit (neither file can be written) are not
  // lost silently: a message box says so before the window goes, all of it in the window's
  // language (the system's reason, in English, goes to standard error only).
  void settingsThatCannotBeSavedAtExitAreTold() {
    QTemporaryDir config;
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    auto w = MakeWindow();
    ProgramCopy program;
    w->language->Load("Deutsch");
    std::filesystem::remove(program.SettingsFile());
    std::filesystem::create_directories(program.SettingsFile());
    std::filesystem::create_directories(DefaultUserSettingsFolder() / "Korbalt2.ini");
    w->menus.miSaveOnExit->setChecked(true);
    QString told;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&told] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        told = box->text();
        box->accept();
      }
    });
    watch.start(10);
    w->close();
    watch.stop();
    const QString userFile = QString::fromStdString((DefaultUserSettingsFolder() / "Korbalt2.ini").string());
    qputenv("XDG_CONFIG_HOME", savedConfig);
    QCOMPARE(told, QString::fromStdString(MessageText("_settingserror")) + userFile);
    QCOMPARE(QString::fromStdString(MessageText("_settingserror")), QString("Einstellungen nicht gespeichert: "));
  }

  // A hash-size entry replaces the table by a cleared one of its size, checks itself and
  // names the size in the menu caption.
  void hashSizeEntryResizesTheTable() {
    auto w = MakeWindow();
    ProgramCopy program;
    w->language->Load("Deutsch");
    const QList<QAction*> sizes = w->menus.hashSizes->actions();
    struct Case {
      int entry;
      uint64_t entries;
      const char* caption;
    };
    for (const Case& c : {Case{1, uint64_t{1} << 17, " 1 MByte"}, Case{0, uint64_t{1} << 16, " 0,5 MByte"},
                          Case{8, uint64_t{1} << 24, " 128 MByte"}}) {
      MainEngine.TableFillCount = 5;
      sizes[c.entry]->trigger();
      QCOMPARE(MainEngine.TableEntryCount(), c.entries);
      QCOMPARE(MainEngine.TableFillCount, uint64_t{0});
      QVERIFY(sizes[c.entry]->isChecked());
      QVERIFY2(w->menus.miHashSize->title().endsWith(c.caption), qPrintable(w->menus.miHashSize->title()));
    }
  }
};

QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
