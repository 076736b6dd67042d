// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the main window: read once at the first showing, written on request and
// on closing. Values of controls the window does not have yet pass through unchanged.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "lang/control_texts.h"
#include "lang/language_file.h"
#include "window/first_start_language.h"
#include "window/main_window.h"

#include "engine/core/memory.h"
#include "engine/core/transposition_table.h"
#include "engine/services/analysis_threads.h"
#include "engine/services/engine_flags.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/services/status_text.h"
#include "engine/services/strength_level.h"
#include "lang/control_texts.h"
#include "lang/language_file.h"
#include "settings/user_settings_folder.h"
#include "window/main_window.h"

namespace {

constexpr int SmallestHashExponent = 16;  // the first entry of the hash-size menu

// A problem line is "<path> is not used: <why>" or "<path> could not be written: <why>"; the
// status bar has room for the file's name or the reason only.
std::string FileNameOfProblem(const std::string& line) {
  const size_t end = std::min(line.find(" is not used"), line.find(" could not be written"));
  return QFileInfo(QString::fromStdString(line.substr(0, end))).fileName().toStdString();
}
std::string ReasonOfProblem(const std::string& line) {
  const size_t colon = line.find(": ");
  return colon == std::string::npos ? line : line.substr(colon + 2);
}

}  // namespace

std::string Tmainform::TimeFieldText(TimeUnit unit) const {
  // As the field's exit handler leaves it: at least two digits.
  std::string text = pnlZeit->Fields().Text(unit);
  while (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

SettingsStore Tmainform::SettingsStoreOfProgram() const {
  const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return SettingsStore(ProgramFolder, executable.toStdString(), DefaultUserSettingsFolder());
}

void Tmainform::LoadSettings() {
  Settings s = ::LoadSettings(SettingsStoreOfProgram());
  frmRandomMoves->SelectCount(s.randomMoves - 1);
  frmRandomMoves->SetWanted(s.randomWin, s.randomLost, s.randomDraw);
  Options.DatabaseCache = s.cache;
  menus.miHashSize->menuAction()->setVisible(s.masterMode);
  // The seconds' spin action of the time popup follows inside.
  pnlZeit->LoadSettings(QString::fromStdString(s.hours), QString::fromStdString(s.minutes),
                        QString::fromStdString(s.seconds), s.infinite);
  menus.miSaveOnExit->setChecked(s.saveOnExit);
  menus.miShowMove->setChecked(s.showMove);
  board->SetShowLastMove(s.showMove);
  menus.miAutosave->setChecked(s.autosave);
  const std::array<QAction*, 3> books = {menus.miNoBook, menus.miNormbook, menus.miPerfectbook};
  if (s.book >= 0 && s.book < 3) books[s.book]->trigger();
  menus.miUserbook->setChecked(s.userbook);
  // A first start speaks the system's language; stored settings keep theirs.
  if (!s.languageStored) s.language = FirstStartLanguage(SystemLanguages(), ListLanguages(ProgramFolder));
  language->SetCurrent(s.language);
  Options.LearnThreshold = s.learnThreshold;
  pictureSets->CurrentSetName = "Set" + std::to_string(s.currentSet);
  menus.miTrenn->setChecked(s.cellGap != 0);
  pictureSets->BuildSetMenu(s.pictureSets);
  language->Load(language->Current());
  networkMode->Play().SetPort(s.port);  // both network sockets
  networkMode->Play().SetListenAddress(s.listenAddress);

  const int exponent = HashIndexToAllocate(s);
  const QList<QAction*> sizes = menus.hashSizes->actions();
  sizes[exponent - SmallestHashExponent]->setChecked(true);
  // Only requested here: the engine thread builds the table before its first search, so the
  // window shows at once whatever the size.
  if (exponent != MainEngine.HashExponent) MainEngine.RequestTranspositionTable(exponent, s.memTest);
  menus.miHashSize->setTitle(ToQString(HashSizeCaption(uint64_t{1} << MainEngine.HashExponent, " MByte")));
  pictureSets->ApplySeparator();
  if (auto* entry = menus.miLayout->findChild<QAction*>(QString::fromStdString("mi" + pictureSets->CurrentSetName)))
    pictureSets->ChoosePictureSet(entry);
  else
    QApplication::beep();
  language->FillMenu();
  strength->SetStrength(s.strength);
  playerOptions->SetAnimation(s.animation);
  playerOptions->SetSound(s.sound);
  // After the language: its texts name the problem, and loading it clears the status bar.
  for (const std::string& line : s.problems) ReportFileProblem("_fileunused", FileNameOfProblem(line), line);
  Options.AnalysisThreads = std::clamp(s.threads, 0, 256);
  storedSettings = std::move(s);  // the statistics too, which the game results count into
}

void Tmainform::ReportFileProblem(const char* key, const std::string& name, const std::string& line) {
  std::fprintf(stderr, "korbalt: %s\n", line.c_str());
  const std::string& text = MessageText(key);
  SetStatusText(text.empty() || text == MissingText ? line : text + name);
}

bool Tmainform::SaveSettings(std::string* problem) {
  Settings& s = storedSettings;
  s.hours = TimeFieldText(TimeUnit::Hours);
  s.minutes = TimeFieldText(TimeUnit::Minutes);
  s.seconds = TimeFieldText(TimeUnit::Seconds);
  s.infinite = pnlZeit->NoTimeLimit();
  s.book = menus.miNoBook->isChecked()        ? 0
           : menus.miNormbook->isChecked()    ? 1
           : menus.miPerfectbook->isChecked() ? 2
                                              : 0;
  s.userbook = menus.miUserbook->isChecked();
  s.autosave = menus.miAutosave->isChecked();
  s.cellGap = menus.miTrenn->isChecked() ? 1 : 0;
  s.saveOnExit = menus.miSaveOnExit->isChecked();
  s.showMove = menus.miShowMove->isChecked();
  s.hashIndex = MainEngine.HashExponent;
  s.language = language->Current();
  s.currentSet = std::atoi(pictureSets->CurrentSetName.c_str() + 3);  // after "set" / "Set"
  s.randomMoves = frmRandomMoves->ChosenCount() + 1;
  s.randomWin = frmRandomMoves->chkWin->isChecked();
  s.randomLost = frmRandomMoves->chkLost->isChecked();
  s.randomDraw = frmRandomMoves->chkDraw->isChecked();
  s.strength = static_cast<int>(Options.PlayingStrength.load());
  s.animation = menus.miAnimation->isChecked();
  s.sound = menus.miSound->isChecked();
  std::string why;
  const bool saved = ::SaveSettings(SettingsStoreOfProgram(), s, &why);
  if (!saved) {
    if (why.empty()) why = "the settings could not be written";
    ReportFileProblem("_settingserror", ReasonOfProblem(why), why);
  }
  if (problem) *problem = saved ? "" : why;
  return saved;
}

void Tmainform::SetHashSize(QAction* entry) {
  StopAndWaitEngine();
  SetStatusText(MessageText("_inithash"));
  const int wanted = SmallestHashExponent + entry->data().toInt();
  const int fitted = FitHashToMemory(wanted, storedSettings.memTest);
  if (fitted < wanted) {
    QMessageBox::information(this, windowTitle(), ToQString(MessageText("_Hashanpassung")));
    entry = menus.hashSizes->actions()[fitted - SmallestHashExponent];
  }
  QCoreApplication::processEvents();
  MainEngine.ResizeTranspositionTable(fitted, storedSettings.memTest);  // a new table comes cleared
  SetStatusText(MessageText("_hashinit"));
  entry->setChecked(true);
  menus.miHashSize->setTitle(ToQString(HashSizeCaption(MainEngine.TableEntryCount(), " MByte")));
}
