// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

#include "engine/core/memory.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/services/status_text.h"
#include "lang/control_texts.h"
#include "lang/language_file.h"
#include "net/network_play.h"
#include "settings/user_settings_folder.h"
#include "window/board_view.h"
#include "window/first_start_language.h"
#include "window/menus.h"
#include "window/picture_set_menu.h"
#include "window/player_options.h"
#include "window/random_moves_dialog.h"
#include "window/strength_menu.h"
#include "window/time_control.h"
#include "window/window_language.h"

namespace {

constexpr int SmallestHashExponent = 16;  // the first entry of the hash-size menu

// A problem line is "<path> is not used: <why>" or "<path> could not be written: <why>"; the
// status bar has room for the file's name or the reason only.
// The reason is in English (it comes from the system), so the window's texts, which are in
// the user's language, name the file only; standard error gets the whole line.
std::string PathOfProblem(const std::string& line) {
  return line.substr(0, std::min(line.find(" is not used"), line.find(" could not be written")));
}
std::string FileNameOfProblem(const std::string& line) {
  return QFileInfo(QString::fromStdString(PathOfProblem(line))).fileName().toStdString();
}

}  // namespace

std::string WindowSettings::TimeFieldText(TimeUnit unit) const {
  // As the field's exit handler leaves it: at least two digits.
  std::string text = parts_.time->Fields().Text(unit);
  while (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

SettingsStore WindowSettings::StoreOfProgram() {
  const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return SettingsStore(ProgramFolder, executable.toStdString(), DefaultUserSettingsFolder());
}

void WindowSettings::Load() {
  const SettingsParts& p = parts_;
  const MainMenus& menus = *p.menus;
  Settings s = ::LoadSettings(StoreOfProgram());
  p.randomMoves->SelectCount(s.randomMoves - 1);
  p.randomMoves->SetWanted(s.randomWin, s.randomLost, s.randomDraw);
  Options.DatabaseCache = s.cache;
  menus.miHashSize->menuAction()->setVisible(s.masterMode);
  // The seconds' spin action of the time popup follows inside.
  p.time->LoadSettings(QString::fromStdString(s.hours), QString::fromStdString(s.minutes),
                       QString::fromStdString(s.seconds), s.infinite);
  menus.miSaveOnExit->setChecked(s.saveOnExit);
  menus.miShowMove->setChecked(s.showMove);
  p.board->SetShowLastMove(s.showMove);
  menus.miAutosave->setChecked(s.autosave);
  const std::array<QAction*, 3> books = {menus.miNoBook, menus.miNormbook, menus.miPerfectbook};
  if (s.book >= 0 && s.book < 3) books[s.book]->trigger();
  menus.miUserbook->setChecked(s.userbook);
  // A first start speaks the system's language; stored settings keep theirs.
  if (!s.languageStored) s.language = FirstStartLanguage(SystemLanguages(), ListLanguages(ProgramFolder));
  p.language->SetCurrent(s.language);
  Options.LearnThreshold = s.learnThreshold;
  p.pictureSets->CurrentSetName = "Set" + std::to_string(s.currentSet);
  menus.miTrenn->setChecked(s.cellGap != 0);
  p.pictureSets->BuildSetMenu(s.pictureSets);
  p.language->Load(p.language->Current());
  p.network->SetPort(s.port);  // both network sockets
  p.network->SetListenAddress(s.listenAddress);

  const int exponent = HashIndexToAllocate(s);
  const QList<QAction*> sizes = menus.hashSizes->actions();
  sizes[exponent - SmallestHashExponent]->setChecked(true);
  // Only requested here: the engine thread builds the table before its first search, so the
  // window shows at once whatever the size.
  if (exponent != MainEngine.HashExponent) MainEngine.RequestTranspositionTable(exponent, s.memTest);
  menus.miHashSize->setTitle(ToQString(HashSizeCaption(uint64_t{1} << MainEngine.HashExponent, " MByte")));
  p.pictureSets->ApplySeparator();
  if (auto* entry = menus.miLayout->findChild<QAction*>(QString::fromStdString("mi" + p.pictureSets->CurrentSetName)))
    p.pictureSets->ChoosePictureSet(entry);
  else
    QApplication::beep();
  p.language->FillMenu();
  p.strength->SetStrength(s.strength);
  p.playerOptions->SetAnimation(s.animation);
  p.playerOptions->SetSound(s.sound);
  // After the language: its texts name the problem, and loading it clears the status bar.
  for (const std::string& line : s.problems) ReportFileProblem("_fileunused", FileNameOfProblem(line), line);
  Options.AnalysisThreads = std::clamp(s.threads, 0, 256);
  stored_ = std::move(s);  // the statistics too, which the game results count into
}

void WindowSettings::ReportFileProblem(const char* key, const std::string& name, const std::string& line) {
  std::fprintf(stderr, "korbalt: %s\n", line.c_str());
  const std::string& text = MessageText(key);
  SetStatusText(text.empty() || text == MissingText ? line : text + name);
}

bool WindowSettings::Save(std::string* problem) {
  const SettingsParts& p = parts_;
  const MainMenus& menus = *p.menus;
  Settings& s = stored_;
  s.hours = TimeFieldText(TimeUnit::Hours);
  s.minutes = TimeFieldText(TimeUnit::Minutes);
  s.seconds = TimeFieldText(TimeUnit::Seconds);
  s.infinite = p.time->NoTimeLimit();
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
  s.language = p.language->Current();
  s.currentSet = std::atoi(p.pictureSets->CurrentSetName.c_str() + 3);  // after "set" / "Set"
  s.randomMoves = p.randomMoves->ChosenCount() + 1;
  s.randomWin = p.randomMoves->chkWin->isChecked();
  s.randomLost = p.randomMoves->chkLost->isChecked();
  s.randomDraw = p.randomMoves->chkDraw->isChecked();
  s.strength = static_cast<int>(Options.PlayingStrength);
  s.animation = menus.miAnimation->isChecked();
  s.sound = menus.miSound->isChecked();
  std::string why;
  const bool saved = ::SaveSettings(StoreOfProgram(), s, &why);
  if (!saved) {
    if (why.empty()) why = StoreOfProgram().SettingsFile().string() + " could not be written";
    ReportFileProblem("_settingserror", FileNameOfProblem(why), why);
  }
  if (problem) *problem = saved ? "" : PathOfProblem(why);
  return saved;
}

void WindowSettings::SetHashSize(QAction* entry) {
  const MainMenus& menus = *parts_.menus;
  host_.StopAndWaitEngine();
  SetStatusText(MessageText("_inithash"));
  const int wanted = SmallestHashExponent + entry->data().toInt();
  const int fitted = FitHashToMemory(wanted, stored_.memTest);
  if (fitted < wanted) {
    QMessageBox::information(parts_.window, parts_.window->windowTitle(), ToQString(MessageText("_Hashanpassung")));
    entry = menus.hashSizes->actions()[fitted - SmallestHashExponent];
  }
  QCoreApplication::processEvents();
  MainEngine.ResizeTranspositionTable(fitted, stored_.memTest);  // a new table comes cleared
  SetStatusText(MessageText("_hashinit"));
  entry->setChecked(true);
  menus.miHashSize->setTitle(ToQString(HashSizeCaption(MainEngine.TableEntryCount(), " MByte")));
}
