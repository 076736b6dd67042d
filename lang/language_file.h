// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language file lang.cfg: one section of texts per language and the list of languages.
// Loading a language fills MessageTexts and gives the captions and hints the window sets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language_keys.h"
#include "settings/ini_file.h"

inline constexpr const char* LanguageFileName = "lang.cfg";
inline constexpr const char* DefaultLanguage = "Deutsch";
// The text of every key the language lacks, and of every key when lang.cfg is missing.
inline constexpr const char* MissingText = "????";

struct ControlText {
  std::string control;  // object name of the control in the main window
  ControlProperty property;
  std::string text;
};

struct LanguageTexts {
  // One entry per control key, in the file's key order; "miLoadBook" follows "miNormbook"
  // with that caption and "...".
  std::vector<ControlText> controls;
  // Captions of the picture-set entries "miSet1", "miSet2", ... (keys Set1, Set2, ...).
  std::vector<std::string> setCaptions;
  // Help and the German About box exist for German only.
  bool german = false;
  // Why a lang.cfg that is there was not read (no regular file, too large, unreadable), as one
  // line naming it; "" when it was read or is missing. Its texts then are all "????".
  std::string problem;
};

// Reads the section `language` of lang.cfg in programFolder: replaces MessageTexts with its
// message keys (composed as the modules use them) and returns the control texts.
LanguageTexts LoadLanguage(const std::filesystem::path& programFolder, const std::string& language);
// The same from the file's contents.
LanguageTexts LoadLanguage(const IniFile& file, const std::string& language);

// The names of the list "languages" (lang1, lang2, ... up to the first missing number),
// each naming its section; empty when lang.cfg is missing.
std::vector<std::string> ListLanguages(const std::filesystem::path& programFolder);
std::vector<std::string> ListLanguages(const IniFile& file);

// The caption of the hash-size menu: the "_hashsize" text and the table's size in megabytes
// at 8 bytes an entry, followed by `unit` (" 0,5" and the unit for the smallest table).
// A language switch writes " MB", the hash-size menu itself " MByte".
std::string HashSizeCaption(uint64_t tableEntries, std::string_view unit = " MB");
