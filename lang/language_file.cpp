// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/language_file.h"

#include "engine/services/message_texts.h"

namespace {

// Turns lang.cfg into the texts the program shows. The overloads taking a folder load the file and
// pass it to those taking an IniFile, which do the reading. LoadLanguage has a side effect besides
// its result: it replaces the global message texts and may change the decimal mark.
// HashSizeCaption reads those global texts, so it follows the language loaded last.
IniFile LoadLanguageFile(const std::filesystem::path& programFolder, std::string* problem = nullptr) {
  return IniFile::Load(programFolder / LanguageFileName, problem);
}

// The message texts as the modules show them: some are glued to a following word.
MessageTable ReadMessageTexts(const IniFile& file, const std::string& language) {
  MessageTable texts;
  for (const std::string_view key : MessageKeys) texts[std::string(key)] = file.ReadString(language, key, MissingText);
  for (const char* glued : {"_winwith", "_mymove", "_warnung"}) texts[glued] += ' ';
  texts[BookStatusKey] = ' ' + texts["_book"];
  texts["_Hauptvariante"] = ' ' + texts["_Hauptvariante"];
  return texts;
}

}  // namespace

LanguageTexts LoadLanguage(const std::filesystem::path& programFolder, const std::string& language) {
  std::string problem;
  const IniFile file = LoadLanguageFile(programFolder, &problem);
  LanguageTexts texts = LoadLanguage(file, language);
  // The inner call returns a fresh result without a problem, so the load's message is added
  // afterwards.
  texts.problem = std::move(problem);
  return texts;
}

LanguageTexts LoadLanguage(const IniFile& file, const std::string& language) {
  LanguageTexts result;
  constexpr const char* EndOfSets = "fertich";
  for (int n = 1;; ++n) {
    // The default doubles as the end mark: with Set1, Set2 and Set4 in the file, reading stops at
    // Set3 and Set4 is not seen.
    std::string caption = file.ReadString(language, "Set" + std::to_string(n), EndOfSets);
    if (caption == EndOfSets) break;
    result.setCaptions.push_back(std::move(caption));
  }
  ReplaceMessageTexts(ReadMessageTexts(file, language));
  // The times of the information panel use the language's decimal mark; a language that
  // names none keeps the current one.
  if (const std::string& mark = MessageText("_decimalmark"); mark.size() == 1) SetDecimalMark(mark[0]);
  for (const ControlKey& key : ControlKeys) {
    std::string text = file.ReadString(language, key.key, MissingText);
    result.controls.push_back({std::string(key.control), key.property, text});
    if (key.control == "miNormbook") result.controls.push_back({"miLoadBook", ControlProperty::Caption, text + "..."});
  }
  result.german = language == DefaultLanguage;
  return result;
}

std::vector<std::string> ListLanguages(const std::filesystem::path& programFolder) {
  return ListLanguages(LoadLanguageFile(programFolder));
}

std::vector<std::string> ListLanguages(const IniFile& file) {
  std::vector<std::string> names;
  for (int n = 1;; ++n) {
    std::string name = file.ReadString("languages", "lang" + std::to_string(n), MissingText);
    if (name == MissingText) return names;
    names.push_back(std::move(name));
  }
}

std::string HashSizeCaption(uint64_t tableEntries, std::string_view unit) {
  // 131072 entries of 8 bytes make one megabyte: 33554432 entries give 256, while 65536 give 0 and
  // so the " 0,5" caption.
  const uint64_t megabytes = (tableEntries / 131072) & 0xFFF;
  const std::string& prefix = MessageText("_hashsize");
  return (megabytes != 0 ? prefix + std::to_string(megabytes) : prefix + " 0,5") + std::string(unit);
}
