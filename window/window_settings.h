// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the main window: read once at the first showing, written on request and
// on closing, and the hash size chosen in the menu. Values of controls the window does not
// have yet pass through unchanged.
#pragma once

#include <string>

#include "settings/settings.h"
#include "window/time_fields.h"

class BoardView;
class NetworkPlay;
class PictureSetMenu;
class PlayerOptions;
class QAction;
class QWidget;
class StrengthMenu;
class TfrmRandomMoves;
class TimeControl;
class WindowLanguage;
struct MainMenus;

// The window's parts the settings are read into and taken from.
struct SettingsParts {
  QWidget* window = nullptr;  // the parent of the hash-size notice
  const MainMenus* menus = nullptr;
  TimeControl* time = nullptr;
  BoardView* board = nullptr;
  TfrmRandomMoves* randomMoves = nullptr;
  PictureSetMenu* pictureSets = nullptr;
  WindowLanguage* language = nullptr;
  NetworkPlay* network = nullptr;
  StrengthMenu* strength = nullptr;
  PlayerOptions* playerOptions = nullptr;
};

// What the settings ask of the window besides its parts.
class SettingsHost {
 public:
  virtual ~SettingsHost() = default;
  virtual void StopAndWaitEngine() = 0;  // the table is resized only while the engine is idle
};

class WindowSettings {
 public:
  explicit WindowSettings(SettingsHost& host) : host_(host) {}
  // The parts are built after the stored settings exist (the game results count into their
  // statistics); they are attached before the first read.
  void Attach(const SettingsParts& parts) { parts_ = parts; }

  void Load();
  // False when the settings could not be written anywhere; the status bar names the file and
  // standard error says why (`problem` gets the file's path).
  bool Save(std::string* problem = nullptr);
  // The twelve hash-size entries: exponent 16 + the entry's data.
  void SetHashSize(QAction* entry);

  // Also the values of controls still to come.
  Settings& Stored() { return stored_; }
  const Settings& Stored() const { return stored_; }

  // The program folder's settings file, or the per-user one.
  static SettingsStore StoreOfProgram();
  // A file the user should know about (a refused settings or language file, a learned result
  // that could not be stored): the full line on standard error, and in the status bar the
  // language's text of `key` followed by `name`, or the line itself while no language is
  // loaded (the language file may be the refused one).
  static void ReportFileProblem(const char* key, const std::string& name, const std::string& line);

 private:
  std::string TimeFieldText(TimeUnit unit) const;

  SettingsHost& host_;
  SettingsParts parts_;
  Settings stored_ = DefaultSettings();
};
