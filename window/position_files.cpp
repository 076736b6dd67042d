// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/position_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <filesystem>
#include <string>

#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/services/regular_file.h"
#include "engine/services/status_text.h"
#include "game/position_file.h"

namespace {

QString Text(const char* key) { return QString::fromStdString(MessageText(key)); }

QString SaveFilter() { return Text("_posfilter") + " (*.4gp)"; }
// "*" rather than "*.*": on this platform many files have no dot at all.
QString OpenFilter() { return SaveFilter() + ";;" + Text("_allfiles") + " (*)"; }

}  // namespace

PositionFileDialogs StandardPositionFileDialogs() {
  PositionFileDialogs dialogs;
  dialogs.chooseSaveName = [](QWidget* parent) {
    // No overwrite prompt here: the program asks with its own texts after the dialog.
    return QFileDialog::getSaveFileName(parent, Text("_savetitle"), QString(), SaveFilter(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  dialogs.chooseOpenName = [](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, Text("_loadtitle"), QString(), OpenFilter());
  };
  dialogs.confirmReplace = [](QWidget* parent) {
    return QMessageBox::warning(parent, Text("_warnung"), Text("_FileExists"), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
  };
  dialogs.showReadError = [](QWidget* parent) {
    QMessageBox::critical(parent, Text("_fileerr"), Text("_readerr"), QMessageBox::Ok | QMessageBox::Cancel);
  };
  return dialogs;
}

PositionFiles::PositionFiles(PositionFileHost& host, GameRecord& game, QWidget* dialogParent)
    : host_(host), game_(game), dialogParent_(dialogParent), dialogs_(StandardPositionFileDialogs()) {}

QString PositionFiles::QuickSaveFolder() { return QString::fromStdString(JoinPath(WorkFolder(), "work")); }

QString PositionFiles::QuickSaveFile() {
  return QString::fromStdString(JoinPath(JoinPath(WorkFolder(), "work"), "tmppos1.4gp"));
}

QString PositionFiles::AutosaveFile() { return QString::fromStdString(JoinPath(WorkFolder(), "autosave.txt")); }

bool PositionFiles::EnsureFolder(const QString& folder) {
  const QFileInfo info(folder);
  if (info.isDir()) return true;
  return QDir().mkdir(folder);
}

bool PositionFiles::SavePosition(const QString& name) {
  // In the engine match the save must not wait for the running game.
  if (!host_.IsEngineMatchMode()) host_.StopAndWaitEngine();
  host_.RestoreKeyFocus();

  // The old file is replaced only once the new one is complete: a full disk keeps the old game.
  QSaveFile file(QString::fromStdString(WithPositionExtension(name.toStdString())));
  const QByteArray bytes = QByteArray::fromStdString(FormatPositionFile());
  // Unbuffered: a short write on a full disk is seen here, not lost in a flush.
  const bool written =
      file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit();
  SetStatusText(MessageText(written ? "_saved" : "_saveerror"));
  return written;
}

void PositionFiles::LoadPosition(const QString& name) {
  host_.StopAndWaitEngine();
  host_.ClearTranspositionTable();
  host_.RestoreKeyFocus();

  // Read whole before the game is touched; what is no regular file (a FIFO would freeze the
  // window), is larger than any game or is missing cannot be loaded.
  const std::filesystem::path path(name.toStdString());
  std::string bytes;
  std::error_code error;
  if (!ReadSmallRegularFile(path, LargestFile::SavedGame, bytes).empty() ||
      (bytes.empty() && !std::filesystem::is_regular_file(path, error))) {
    SetStatusText(MessageText("_loaderror"));
    return;
  }
  host_.NewGameFull();
  // In "&Rechner - Spieler" the new game has started the engine; the loaded moves come first
  // and the engine makes no move after them.
  if (bytes.size() > 1) host_.StopAndWaitEngine();
  // That stopped computation may have shown its book marker already; no engine move follows.
  SetStatusText2("");

  PositionFileReplay replay(game_);
  for (const char byte : bytes)
    if (!replay.Read(byte)) break;
  if (IsReadError(replay.Finish())) {
    dialogs_.showReadError(dialogParent_);
    return;
  }
  SetStatusText(MessageText("_loaded"));
}

void PositionFiles::SaveWithDialog() {
  const QString name = dialogs_.chooseSaveName(dialogParent_);
  if (name.isEmpty()) return;
  // The file that would be replaced is the one with the extension the save adds.
  const QString target = QString::fromStdString(WithPositionExtension(name.toStdString()));
  if (QFileInfo::exists(target) && !dialogs_.confirmReplace(dialogParent_)) return;
  SavePosition(target);
}

void PositionFiles::LoadWithDialog() {
  const QString name = dialogs_.chooseOpenName(dialogParent_);
  if (!name.isEmpty()) LoadPosition(name);
}

void PositionFiles::QuickSave() {
  if (EnsureFolder(QuickSaveFolder())) SavePosition(QuickSaveFile());
}

void PositionFiles::QuickLoad() {
  if (EnsureFolder(QuickSaveFolder())) LoadPosition(QuickSaveFile());
}

void PositionFiles::AppendAutosave(char result) {
  if (!autosaveEnabled_) return;
  // A failure is silent: autosave must never get in the way of the game (nor a FIFO in the
  // file's place hold it up).
  std::string why;
  const int fd =
      OpenRegularFile(AutosaveFile().toStdString(), O_WRONLY | O_CREAT | O_APPEND, LargestFile::Autosave, why);
  if (fd < 0) return;
  const std::string line = FormatAutosaveLine(result);
  [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
  ::close(fd);
}
