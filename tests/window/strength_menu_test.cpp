// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The playing strength in the window: the master by default with the caption of the design,
// a lower level named in the caption in the current language, and the level kept in the
// settings under its own key.
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "engine/services/engine_options.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/services/strength_level.h"
#include "settings/ini_file.h"
#include "tests/window/window_fixture.h"

class StrengthMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    Options.PlayingStrength = StrengthLevel::Master;
    LoadDefaultMessageTexts();
  }
  void masterByDefaultAndLowerLevelsInTheCaption();
  void levelIsKeptInTheSettings();
};

void StrengthMenuTest::masterByDefaultAndLowerLevelsInTheCaption() {
  auto w = MakeWindow();
  const std::string folder = ProgramFolder;
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  w->language->Load("Deutsch");
  QCOMPARE(Options.PlayingStrength, StrengthLevel::Master);
  QVERIFY(w->menus.miLevels[4]->isChecked());
  QCOMPARE(w->windowTitle(), QString("Korbalt 2.1.2"));
  w->menus.miLevels[0]->trigger();
  QCOMPARE(Options.PlayingStrength, StrengthLevel::Beginner);
  QVERIFY(!w->menus.miLevels[4]->isChecked());
  QCOMPARE(w->windowTitle(), QString::fromUtf8("Korbalt 2.1.2 - Anfänger"));
  w->language->Load("English");
  QCOMPARE(w->windowTitle(), QString("Korbalt 2.1.2 - Beginner"));
  w->menus.miLevels[4]->trigger();
  QCOMPARE(w->windowTitle(), QString("Korbalt 2.1.2"));
  ProgramFolder = folder;
}

void StrengthMenuTest::levelIsKeptInTheSettings() {
  const QString settings = QCoreApplication::applicationDirPath() + "/" +
                           QString::fromStdString(SettingsFileName(
                               QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString()));
  {
    auto w = MakeWindow();
    w->menus.miLevels[1]->trigger();
    w->settings.Save();
    const IniFile saved = IniFile::Load(settings.toStdString());
    QCOMPARE(saved.ReadInteger("Suche", "Spielstaerke", 0), 2);
  }
  Options.PlayingStrength = StrengthLevel::Master;
  {
    // A second run reads it (MakeWindow would start from no settings).
    Tmainform w;
    w.engine->ComputeMoveFunction = scripted::ComputeMove;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.menus.miSaveOnExit->setChecked(false);
    QCOMPARE(Options.PlayingStrength, StrengthLevel::Casual);
    QVERIFY(w.menus.miLevels[1]->isChecked());
  }
  QFile::remove(settings);
}

QTEST_MAIN(StrengthMenuTest)
#include "strength_menu_test.moc"
