// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings live: the settings file beside the executable, or, when that file
// cannot be written, a per-user file of the same layout (the program's stand-in for the
// per-user registry key of the Windows program).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

// The executable's name with its extension replaced by ".INI" ("x.exe" -> "x.INI",
// "korbalt" -> "korbalt.INI").
std::string SettingsFileName(std::string_view executableName);

class SettingsStore {
 public:
  // programFolder: the executable's folder; userFolder: the per-user configuration folder.
  SettingsStore(std::filesystem::path programFolder, std::string_view executableName, std::filesystem::path userFolder);

  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  const std::filesystem::path& SettingsFile() const { return settingsFile_; }
  const std::filesystem::path& UserFile() const { return userFile_; }

  // Whether the settings file can be written: reads "Zeit"/"Stunden" (default "0") and
  // writes it back, creating the file when it is missing. Recomputed at every call. A file
  // that cannot be read, or one in an installed data folder, is not touched and counts as
  // not writable.
  bool ProbeSettingsFile() const;

  IniFile LoadUserFile() const { return IniFile::Load(userFile_); }
  IniFile LoadSettingsFile() const { return IniFile::Load(settingsFile_); }
  // As above, but nothing when the file exists and cannot be read (or is no regular file, or
  // is too large to be settings); `problem` then says so.
  std::optional<IniFile> ReadUserFile(std::string* problem = nullptr) const {
    return IniFile::Read(userFile_, problem);
  }
  std::optional<IniFile> ReadSettingsFile(std::string* problem = nullptr) const {
    return IniFile::Read(settingsFile_, problem);
  }

  // Saves into the per-user file, creating its folder on the first write.
  bool SaveUserFile(const IniFile& ini, std::string* problem = nullptr) const;

 private:
  std::filesystem::path programFolder_;
  std::filesystem::path settingsFile_;
  std::filesystem::path userFile_;
};
