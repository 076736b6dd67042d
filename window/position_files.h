// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading position files through the file dialogs, quick save and quick load of
// "tmppos1.4gp" in the work folder, and the autosave line of every finished game. The
// window owns one PositionFiles and routes its menu entries and GameView::AppendAutosave here.
#pragma once

#include <QString>
#include <functional>

#include "engine/services/main_engine.h"

class GameRecord;
class QWidget;

// What loading and saving ask of the window besides the game record.
class PositionFileHost {
 public:
  virtual ~PositionFileHost() = default;
  virtual void StopAndWaitEngine() = 0;
  virtual void RestoreKeyFocus() = 0;
  virtual bool IsEngineMatchMode() const = 0;  // opponent mode "R&echner - Rechner"
  virtual void ClearTranspositionTable() = 0;  // with its status texts
  virtual void NewGameFull() = 0;              // the click action of "Neues Spiel"
};

// The dialogs and message boxes, replaceable so that tests can answer them.
struct PositionFileDialogs {
  std::function<QString(QWidget* parent)> chooseSaveName;  // empty when cancelled
  std::function<QString(QWidget* parent)> chooseOpenName;  // empty when cancelled
  std::function<bool(QWidget* parent)> confirmReplace;     // "_FileExists": true on OK
  std::function<void(QWidget* parent)> showReadError;      // "_readerr" with OK and Cancel
};

// QFileDialog and QMessageBox with the program's texts.
PositionFileDialogs StandardPositionFileDialogs();

class PositionFiles {
 public:
  // The quick save and the autosave are written below WorkFolder() (paths.h).
  PositionFiles(PositionFileHost& host, GameRecord& game, QWidget* dialogParent);

  void SetDialogs(PositionFileDialogs dialogs) { dialogs_ = std::move(dialogs); }

  // Writes the whole used record; a name without any dot gets ".4gp". False when the file
  // could not be written (the status bar says so).
  bool SavePosition(const QString& name);
  // Starts a new game and replays the file; a damaged file shows the read-error box and
  // keeps the moves read before the damage.
  void LoadPosition(const QString& name);
  // True when the folder exists or could be created (one level).
  static bool EnsureFolder(const QString& folder);

  // Menu and tool-bar actions.
  void SaveWithDialog();
  void LoadWithDialog();
  void QuickSave();
  void QuickLoad();

  // Called when a game ends with '+', '-' or '='; writes only while autosave is on.
  void AppendAutosave(char result);
  void SetAutosaveEnabled(bool on) { autosaveEnabled_ = on; }

  static QString QuickSaveFolder();  // WorkFolder() + "work"
  static QString QuickSaveFile();    // that folder + "tmppos1.4gp"
  static QString AutosaveFile();     // WorkFolder() + "autosave.txt"

 private:
  PositionFileHost& host_;
  GameRecord& game_;
  QWidget* dialogParent_;
  PositionFileDialogs dialogs_;
  bool autosaveEnabled_ = false;
};
