// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings store: its section, name, value form, the default used
// when reading, and whether SaveSettings writes it. Names match without regard to case.
#pragma once

#include <array>
#include <cstddef>

enum class ValueForm { Text, Integer, Flag };

struct SettingsKey {
  const char* section;
  const char* name;
  ValueForm form;
  const char* defaultValue;  // as stored: a text, decimal digits, or "0"/"1"
  bool saved;
};

enum class Key : size_t {
  Hours,
  Minutes,
  Seconds,
  Infinite,
  Book,
  Userbook,
  Cache,
  LearnThreshold,
  HashIndex,
  Autosave,
  SaveOnExit,
  ShowMove,
  Language,
  CurrentSet,
  Random0,
  Random1,
  Random2,
  Random3,
  Random4,
  Random5,
  Random6,
  Random7,
  Random8,
  RandomWin,
  RandomLost,
  RandomDraw,
  Version,
  MasterMode,
  MemTest,
  Port,
  ListenAddress,
  Strength,
  Animation,
  Sound,
  Threads,
  ChooserOpponent,
  ChooserColour,
  Count
};

inline constexpr std::array<SettingsKey, static_cast<size_t>(Key::Count)> SettingsKeys = {{
    {"Zeit", "Stunden", ValueForm::Text, "00", true},
    {"Zeit", "Minuten", ValueForm::Text, "00", true},
    {"Zeit", "Sekunden", ValueForm::Text, "10", true},
    {"Zeit", "unendlich", ValueForm::Flag, "0", true},
    {"Buch", "Buch", ValueForm::Integer, "2", true},
    {"Buch", "Userbook", ValueForm::Flag, "1", true},
    {"Buch", "cache", ValueForm::Flag, "1", false},
    {"Buch", "lernwert", ValueForm::Integer, "150", false},
    {"Suche", "HashIndex", ValueForm::Integer, "24", true},
    {"Oberflaeche", "autosave", ValueForm::Flag, "0", true},
    {"Oberflaeche", "SaveOnExit", ValueForm::Flag, "1", true},
    {"Oberflaeche", "showmove", ValueForm::Flag, "1", true},
    {"Oberflaeche", "Sprache", ValueForm::Text, "Deutsch", true},
    {"Oberflaeche", "Aktset", ValueForm::Integer, "1", true},
    {"Oberflaeche", "Random0", ValueForm::Flag, "0", true},
    {"Oberflaeche", "Random1", ValueForm::Flag, "0", true},
    {"Oberflaeche", "Random2", ValueForm::Flag, "0", true},
    {"Oberflaeche", "Random3", ValueForm::Flag, "0", true},
    {"Oberflaeche", "Random4", ValueForm::Flag, "0", true},
    {"Oberflaeche", "Random5", ValueForm::Flag, "0", true},
    {"Oberflaeche", "Random6", ValueForm::Flag, "0", true},
    {"Oberflaeche", "Random7", ValueForm::Flag, "0", true},
    {"Oberflaeche", "Random8", ValueForm::Flag, "0", true},
    {"Oberflaeche", "RandomWin", ValueForm::Flag, "1", true},
    {"Oberflaeche", "RandomLost", ValueForm::Flag, "1", true},
    {"Oberflaeche", "RandomDraw", ValueForm::Flag, "1", true},
    {"Oberflaeche", "Version", ValueForm::Text, "1.0", true},
    {"Master", "MasterMode", ValueForm::Flag, "0", false},
    {"Master", "MemTest", ValueForm::Flag, "1", false},
    {"Netz", "Port", ValueForm::Integer, "1024", false},
    // Beyond the key table of the Windows program: the address network play listens on;
    // empty listens on every interface, so that two machines can meet as before.
    {"Netz", "Adresse", ValueForm::Text, "", false},
    // The playing strength 1 (beginner) to 5 (master, the full engine).
    {"Suche", "Spielstaerke", ValueForm::Integer, "5", true},
    // Discs that fall into place (on unless switched off) and the game's sounds (off until
    // switched on).
    {"Oberflaeche", "Animation", ValueForm::Flag, "1", true},
    {"Oberflaeche", "Klang", ValueForm::Flag, "0", true},
    // Threads of the analysis (evaluate all moves, the review); 0 one per processor core.
    // Only read, so that a settings file shows it only where the user wrote it.
    {"Suche", "Threads", ValueForm::Integer, "0", false},
    // The new-game chooser's last choice: the opponent (0 the engine, 1 two players, 2 the
    // engine against itself, 3 network) and the player's colour against the engine (0 yellow,
    // 1 red). A settings file without them is a first start: the chooser greets the player.
    {"NeuesSpiel", "Gegner", ValueForm::Integer, "0", true},
    {"NeuesSpiel", "Farbe", ValueForm::Integer, "0", true},
}};

constexpr const SettingsKey& SettingOf(Key key) { return SettingsKeys[static_cast<size_t>(key)]; }

// A picture set N exists exactly when the section "set" followed by N holds this key.
inline constexpr const char* PictureSetSectionPrefix = "set";
inline constexpr const char* PictureSetGapKey = "gap";
