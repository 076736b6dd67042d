// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <algorithm>
#include <array>

#include "engine/core/memory.h"
#include "engine/services/learned_positions.h"
#include "korbalt_version.h"
#include "settings/settings_keys.h"

namespace {

// The separator each shipped picture set starts with on a first run (set 1 first).
constexpr std::array<int, 3> ShippedSetGaps = {0, 1, 0};

// The "AktSet" default that tells an empty per-user store from one with settings.
constexpr int NothingStored = 122;

int DefaultInteger(const SettingsKey& key) {
  int value = 0;
  ParseDecimal(key.defaultValue, value);
  return value;
}

std::string ReadText(const IniFile& ini, Key key) {
  const SettingsKey& k = SettingOf(key);
  return ini.ReadString(k.section, k.name, k.defaultValue);
}

int ReadInteger(const IniFile& ini, Key key) {
  const SettingsKey& k = SettingOf(key);
  return ini.ReadInteger(k.section, k.name, DefaultInteger(k));
}

bool ReadFlag(const IniFile& ini, Key key) { return ReadInteger(ini, key) != 0; }

void Write(IniFile& ini, Key key, std::string_view text) {
  const SettingsKey& k = SettingOf(key);
  ini.WriteString(k.section, k.name, text);
}
void Write(IniFile& ini, Key key, int value) { Write(ini, key, std::to_string(value)); }
void Write(IniFile& ini, Key key, bool flag) { Write(ini, key, std::string_view(flag ? "1" : "0")); }

std::string PictureSetSection(int number) { return PictureSetSectionPrefix + std::to_string(number); }

size_t CharacterCount(const std::string& utf8) {
  size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

Key RandomKey(int index) { return static_cast<Key>(static_cast<size_t>(Key::Random0) + index); }

// Every key in the order LoadSettings reads them.
Settings ReadSettings(const IniFile& ini) {
  Settings s;
  s.randomMoves = 0;
  for (int i = 0; i < 9; ++i)
    if (ReadFlag(ini, RandomKey(i))) s.randomMoves = i + 1;  // exclusive choices: the last set one stays
  if (s.randomMoves == 0) s.randomMoves = 4;
  s.randomWin = ReadFlag(ini, Key::RandomWin);
  s.randomLost = ReadFlag(ini, Key::RandomLost);
  s.randomDraw = ReadFlag(ini, Key::RandomDraw);
  s.cache = ReadFlag(ini, Key::Cache);
  s.masterMode = ReadFlag(ini, Key::MasterMode);
  s.hours = ReadText(ini, Key::Hours);
  s.minutes = ReadText(ini, Key::Minutes);
  s.seconds = ReadText(ini, Key::Seconds);
  s.infinite = ReadFlag(ini, Key::Infinite);
  s.hashIndex = ReadInteger(ini, Key::HashIndex);
  if (!s.masterMode && s.hashIndex < 24) s.hashIndex = 24;
  s.saveOnExit = ReadFlag(ini, Key::SaveOnExit);
  s.memTest = ReadFlag(ini, Key::MemTest);
  s.showMove = ReadFlag(ini, Key::ShowMove);
  s.autosave = ReadFlag(ini, Key::Autosave);
  s.book = ReadInteger(ini, Key::Book);
  s.userbook = ReadFlag(ini, Key::Userbook);
  s.language = ReadText(ini, Key::Language);
  s.languageStored = ini.HasKey(SettingOf(Key::Language).section, SettingOf(Key::Language).name);
  if (CharacterCount(s.language) < 2) s.language = SettingOf(Key::Language).defaultValue;
  s.learnThreshold = ReadInteger(ini, Key::LearnThreshold);
  s.currentSet = ReadInteger(ini, Key::CurrentSet);
  s.cellGap = ini.ReadInteger(PictureSetSection(s.currentSet), PictureSetGapKey, 0);
  s.port = ReadInteger(ini, Key::Port);
  s.listenAddress = ReadText(ini, Key::ListenAddress);
  s.strength = ReadInteger(ini, Key::Strength);
  s.animation = ReadFlag(ini, Key::Animation);
  s.sound = ReadFlag(ini, Key::Sound);
  for (int row = 0; row < StatisticsRowCount; ++row)
    s.statistics.SetCounts(static_cast<StatisticsRow>(row),
                           GameStatistics::Parse(ini.ReadString(StatisticsSection, StatisticsKeyNames[row], "")));
  s.threads = ReadInteger(ini, Key::Threads);
  s.chooserOpponent = ReadInteger(ini, Key::ChooserOpponent);
  s.chooserColour = ReadInteger(ini, Key::ChooserColour);
  s.chooserStored = ini.HasKey(SettingOf(Key::ChooserOpponent).section, SettingOf(Key::ChooserOpponent).name);
  s.version = ReadText(ini, Key::Version);
  return s;
}

std::vector<PictureSetEntry> EnumeratePictureSets(const IniFile& ini) {
  std::vector<PictureSetEntry> sets;
  for (int n = 1;; ++n) {
    const int gap = ini.ReadInteger(PictureSetSection(n), PictureSetGapKey, -1);
    if (gap == -1) return sets;
    sets.push_back({n, gap});
  }
}

// A settings file made on the first run offers the picture sets that ship beside the program.
void SeedShippedPictureSets(const SettingsStore& store) {
  IniFile ini = store.LoadSettingsFile();
  for (size_t i = 0; i < ShippedSetGaps.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    std::error_code error;
    if (!std::filesystem::is_directory(store.ProgramFolder() / "images" / PictureSetSection(number), error)) break;
    ini.WriteInteger(PictureSetSection(number), PictureSetGapKey, ShippedSetGaps[i]);
  }
  ini.Save(store.SettingsFile());
}

// Whether both files exist and `later` was modified after `earlier`.
bool WrittenLater(const std::filesystem::path& later, const std::filesystem::path& earlier) {
  std::error_code error;
  const auto laterTime = std::filesystem::last_write_time(later, error);
  if (error) return false;
  const auto earlierTime = std::filesystem::last_write_time(earlier, error);
  return !error && laterTime > earlierTime;
}

}  // namespace

Settings DefaultSettings() { return ReadSettings(IniFile()); }

Settings LoadSettings(const SettingsStore& store) {
  std::error_code error;
  const bool firstRun = !std::filesystem::exists(store.SettingsFile(), error);
  // Compared before the write probe stamps the settings file with the present time.
  const bool userFileNewer = !firstRun && WrittenLater(store.UserFile(), store.SettingsFile());
  const bool writable = store.ProbeSettingsFile();
  if (firstRun && writable) SeedShippedPictureSets(store);

  std::vector<std::string> problems;
  std::string problem;
  const auto noted = [&problems, &problem](std::optional<IniFile> ini) {
    if (!problem.empty()) problems.push_back(problem);
    return ini;
  };
  std::optional<IniFile> source;
  bool copySetsToUserFile = false;
  if (writable && !userFileNewer) {
    source = noted(store.ReadSettingsFile(&problem));
  } else {
    std::optional<IniFile> user = noted(store.ReadUserFile(&problem));
    const SettingsKey& currentSet = SettingOf(Key::CurrentSet);
    const bool userHoldsSettings =
        user && user->ReadInteger(currentSet.section, currentSet.name, NothingStored) != NothingStored;
    if (writable) {
      // The per-user file took the last save while the program's folder was full.
      source = userHoldsSettings ? std::move(user) : noted(store.ReadSettingsFile(&problem));
    } else if (user && !userHoldsSettings) {
      // A read-only settings file still supplies its values; its sets are copied so that
      // later runs, which read the per-user file, find them.
      source = noted(store.ReadSettingsFile(&problem));
      copySetsToUserFile = true;
    } else {
      source = std::move(user);
    }
  }
  // A settings file that is there but refused says so, whichever file was read instead.
  if (!writable && !copySetsToUserFile) noted(store.ReadSettingsFile(&problem));

  const IniFile& read = source ? *source : IniFile();
  Settings settings = ReadSettings(read);
  settings.pictureSets = EnumeratePictureSets(read);
  settings.problems = std::move(problems);
  if (copySetsToUserFile && !settings.pictureSets.empty()) {
    IniFile user = store.LoadUserFile();
    for (const auto& set : settings.pictureSets)
      user.WriteInteger(PictureSetSection(set.number), PictureSetGapKey, set.gap);
    store.SaveUserFile(user);
  }
  // The learned files are the program's work of many hours: only a stamp really read from
  // settings of an older version clears them, never a file that could not be read, a
  // missing file or stamp, or a stamp that is no version. (Writes replace the file in one
  // step, so a failed one cannot leave a cut stamp behind.)
  const SettingsKey& version = SettingOf(Key::Version);
  if (source && source->HasKey(version.section, version.name) && IsOlderVersion(settings.version, KorbaltVersion))
    ClearLearnedFiles();
  return settings;
}

bool IsOlderVersion(std::string_view stamp, std::string_view current) {
  const auto numbers = [](std::string_view text, std::vector<int>& parts) {
    for (size_t start = 0;;) {
      const size_t dot = std::min(text.find('.', start), text.size());
      const std::string_view part = text.substr(start, dot - start);
      int value = 0;
      if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos || !ParseDecimal(part, value))
        return false;
      parts.push_back(value);
      if (dot == text.size()) return true;
      start = dot + 1;
    }
  };
  std::vector<int> old, now;
  if (!numbers(stamp, old) || !numbers(current, now)) return false;
  return std::lexicographical_compare(old.begin(), old.end(), now.begin(), now.end());
}

bool SaveSettings(const SettingsStore& store, const Settings& s, std::string* problem) {
  const bool toSettingsFile = store.ProbeSettingsFile();
  IniFile ini = toSettingsFile ? store.LoadSettingsFile() : store.LoadUserFile();
  Write(ini, Key::Hours, s.hours);
  Write(ini, Key::Minutes, s.minutes);
  Write(ini, Key::Seconds, s.seconds);
  Write(ini, Key::Infinite, s.infinite);
  Write(ini, Key::Book, s.book >= 0 && s.book <= 2 ? s.book : 0);
  Write(ini, Key::Userbook, s.userbook);
  Write(ini, Key::Autosave, s.autosave);
  ini.WriteBool(PictureSetSection(s.currentSet), PictureSetGapKey, s.cellGap != 0);
  Write(ini, Key::SaveOnExit, s.saveOnExit);
  Write(ini, Key::ShowMove, s.showMove);
  Write(ini, Key::HashIndex, s.hashIndex);
  Write(ini, Key::Language, s.language);
  Write(ini, Key::CurrentSet, s.currentSet);
  for (int i = 0; i < 9; ++i) Write(ini, RandomKey(i), s.randomMoves == i + 1);
  Write(ini, Key::RandomWin, s.randomWin);
  Write(ini, Key::RandomLost, s.randomLost);
  Write(ini, Key::RandomDraw, s.randomDraw);
  // A newer program's stamp stays: written down to ours, it would tell that program that its
  // learned files came from an older version, and it would empty them.
  const SettingsKey& version = SettingOf(Key::Version);
  if (!IsOlderVersion(KorbaltVersion, ini.ReadString(version.section, version.name, "")))
    Write(ini, Key::Version, std::string_view(KorbaltVersion));
  Write(ini, Key::Strength, s.strength);
  Write(ini, Key::Animation, s.animation);
  Write(ini, Key::Sound, s.sound);
  Write(ini, Key::ChooserOpponent, s.chooserOpponent);
  Write(ini, Key::ChooserColour, s.chooserColour);
  for (int row = 0; row < StatisticsRowCount; ++row)
    ini.WriteString(StatisticsSection, StatisticsKeyNames[row],
                    GameStatistics::Format(s.statistics.Counts(static_cast<StatisticsRow>(row))));
  return toSettingsFile ? ini.Save(store.SettingsFile(), problem) : store.SaveUserFile(ini, problem);
}

int ReadPictureSetGap(const SettingsStore& store, int setNumber) {
  const IniFile ini = store.ProbeSettingsFile() ? store.LoadSettingsFile() : store.LoadUserFile();
  return ini.ReadInteger(PictureSetSection(setNumber), PictureSetGapKey, 0);
}

int HashIndexToAllocate(const Settings& settings) {
  // Only the exponents of the hash-size menu name a table; others are brought into its range.
  constexpr int Smallest = 16;
  constexpr int Largest = 27;
  const int stored = settings.hashIndex == 0 ? 24 : settings.hashIndex;
  return FitHashToMemory(std::clamp(stored, Smallest, Largest), settings.memTest);
}
