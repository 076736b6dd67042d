// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include "engine/services/paths.h"
#include "settings/settings_keys.h"

namespace {

// The per-user file takes the name of the registry key it stands in for (\software\Korbalt2).
constexpr const char* UserFileName = "Korbalt2.ini";

}  // namespace

std::string SettingsFileName(std::string_view executableName) {
  const auto dot = executableName.rfind('.');
  const auto base = dot == std::string_view::npos ? executableName : executableName.substr(0, dot);
  return std::string(base) + ".INI";
}

SettingsStore::SettingsStore(std::filesystem::path programFolder, std::string_view executableName,
                             std::filesystem::path userFolder)
    : programFolder_(std::move(programFolder)),
      settingsFile_(programFolder_ / SettingsFileName(executableName)),
      userFile_(std::move(userFolder) / UserFileName) {}

bool SettingsStore::ProbeSettingsFile() const {
  // Whoever may write an installed folder (its owner after an install into ~/.local, root)
  // would otherwise lose the settings to the next install.
  if (IsInstalledDataFolder(programFolder_.string())) return false;
  std::optional<IniFile> read = IniFile::Read(settingsFile_);
  if (!read) return false;
  IniFile& ini = *read;
  const SettingsKey& hours = SettingOf(Key::Hours);
  ini.WriteString(hours.section, hours.name, ini.ReadString(hours.section, hours.name, "0"));
  return ini.Save(settingsFile_);
}

bool SettingsStore::SaveUserFile(const IniFile& ini, std::string* problem) const {
  std::error_code error;
  std::filesystem::create_directories(userFile_.parent_path(), error);
  return ini.Save(userFile_, problem);
}
