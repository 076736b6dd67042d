// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choices between runs as one plain struct, read by LoadSettings and written
// by SaveSettings in the store's order. The window copies the struct into its controls
// after loading and back from them before saving.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/game_statistics.h"
#include "settings/settings_store.h"

struct PictureSetEntry {
  int number = 0;
  int gap = 0;
};

struct Settings {
  // time per move: the texts of the three fields, and "no time limit"
  std::string hours;
  std::string minutes;
  std::string seconds;
  bool infinite = false;

  int book = 0;  // 0 "kein", 1 "wide", 2 "perfect"; any other value chooses no book entry
  bool userbook = false;
  bool cache = false;
  int learnThreshold = 0;  // LearnThreshold, thousands of positions

  int hashIndex = 0;  // exponent as stored; HashIndexToAllocate gives the table to build
  bool masterMode = false;
  bool memTest = false;

  bool autosave = false;
  bool saveOnExit = false;
  bool showMove = false;
  std::string language;         // CurrentLanguage
  bool languageStored = false;  // false on a first start: the window then follows the system

  int currentSet = 0;  // "Aktset": CurrentSetName is "Set" followed by it
  int cellGap = 0;     // 0 or 1 when saving; as stored when loading ("&Trennzeichen" is checked when not 0)
  std::vector<PictureSetEntry> pictureSets;  // found by LoadSettings, for the set menu

  int randomMoves = 0;  // the chosen number of random opening moves, 1 to 9
  bool randomWin = false;
  bool randomLost = false;
  bool randomDraw = false;

  int port = 0;
  std::string listenAddress;  // empty: every interface
  int strength = 5;           // playing strength 1..5; 5 is the master, the full engine
  bool animation = true;      // falling discs
  bool sound = false;
  GameStatistics statistics;
  int chooserOpponent = 0;     // the new-game chooser's opponent, 0 to 3 (see the key)
  int chooserColour = 0;       // 0 yellow, 1 red
  bool chooserStored = false;  // false on a first start: the chooser opens
  int threads = 0;             // analysis threads; 0 (or anything below 1) one per processor core
  std::string version;  // the stamp that was stored; SaveSettings writes the current one unless a newer one is there
  // One line for each settings file that is there but was not used (no regular file, too
  // large, unreadable), naming it and saying why; LoadSettings fills it.
  std::vector<std::string> problems;
};

// The values of a first run: every key at its default.
Settings DefaultSettings();

// Reads every key from the backend the store chooses (settings file, or the per-user
// file when the settings file is read-only and the per-user file already holds settings),
// enumerates the picture sets, and empties the learning folders below ProgramFolder (the
// store's program folder) when the settings read carry an older version stamp. Settings
// without a stamp, with one that is no version, or none at all leave them alone: what the
// program learned is hours of work that a reset of the settings must not take.
// When both files hold settings and the per-user file was written after the settings file
// (a save that found the program's folder full), the newer per-user file is read.
Settings LoadSettings(const SettingsStore& store);

// Writes every saved key into the settings file, or into the per-user file when the
// settings file cannot be written. False when neither takes it; `problem` then says why.
bool SaveSettings(const SettingsStore& store, const Settings& settings, std::string* problem = nullptr);

// Whether `stamp` names a version before `current`: both are dotted numbers ("2.1.2"); a
// stamp that is not one is not older.
bool IsOlderVersion(std::string_view stamp, std::string_view current);

// The "gap" of picture set N (default 0), from the backend a set switch reads.
int ReadPictureSetGap(const SettingsStore& store, int setNumber);

// The exponent of the table to allocate after loading: 0 means 24, the result lies in
// 16 to 27 (the hash-size menu's entries) and is lowered to fit the physical memory.
int HashIndexToAllocate(const Settings& settings);
