// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language-file reader on any lang.cfg, written to a program folder and read as the window
// reads it. For every listed language and German: a text for every control and message key,
// each valid UTF-8, one line, no longer than a value can be; the composed texts carry their
// blanks; the lists end exactly at their first gap or marker; a section name matches in any
// letter case; and a load is not coloured by the one before it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/message_texts.h"
#include "fuzz/program_folder.h"
#include "fuzz/require.h"
#include "lang/language_file.h"
#include "settings/ini_file.h"
#include "settings/windows1252.h"

using fuzz::Require;

namespace {

// A Windows-1252 byte becomes at most three UTF-8 bytes; a composed text adds one blank.
constexpr size_t LongestText = 3 * IniFile::MaxValueBytes + 1;

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void CheckText(const std::string& text) {
  Require(ValidUtf8(text) == text, "a text that is no UTF-8");
  Require(text.find('\n') == std::string::npos, "a text over more than one line");
  Require(text.size() <= LongestText, "a text longer than a value can be");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Through the file as well, as the window reads it.
  const std::filesystem::path folder = fuzz::HarnessFolder();
  fuzz::WriteWholeFile((folder / LanguageFileName).string(), bytes);
  const IniFile file = IniFile::Parse(bytes);

  std::vector<std::string> names = ListLanguages(folder);
  Require(names == ListLanguages(file), "the file and its bytes list other languages");
  for (size_t i = 0; i < names.size(); ++i) {
    Require(names[i] != MissingText, "the end marker listed as a language");
    Require(file.HasKey("languages", "lang" + std::to_string(i + 1)), "a language listed that the file does not name");
  }
  Require(!file.HasKey("languages", "lang" + std::to_string(names.size() + 1)) ||
              file.ReadString("languages", "lang" + std::to_string(names.size() + 1), "") == MissingText,
          "the language list ends before its first gap");
  names.insert(names.begin(), DefaultLanguage);
  if (names.size() > 2) names.resize(2);

  MessageTable german;
  for (const std::string& name : names) {
    const LanguageTexts texts = LoadLanguage(file, name);
    const MessageTable messages = MessageTexts();
    if (name == DefaultLanguage) german = messages;
    Require(texts.controls.size() == ControlKeys.size() + 1, "a control without its text");
    for (const ControlText& text : texts.controls) CheckText(text.text);
    for (size_t i = 0; i < texts.setCaptions.size(); ++i) {
      CheckText(texts.setCaptions[i]);
      Require(texts.setCaptions[i] != "fertich", "a set caption past the end marker");
      Require(file.HasKey(name, "Set" + std::to_string(i + 1)), "a set caption the section does not hold");
    }
    const std::string next = "Set" + std::to_string(texts.setCaptions.size() + 1);
    Require(!file.HasKey(name, next) || file.ReadString(name, next, "") == "fertich", "the set list ends early");
    for (const std::string_view key : MessageKeys)
      Require(messages.count(std::string(key)) == 1, "a message key without its text");
    for (const auto& [key, text] : messages) CheckText(text);
    for (const char* glued : {"_winwith", "_mymove", "_warnung"})
      Require(messages.at(glued).ends_with(' '), "a glued text without its blank");
    Require(messages.at(BookStatusKey) == ' ' + messages.at("_book"), "the book marker without its blank");
    Require(messages.at("_Hauptvariante").starts_with(' '), "the principal variation without its blank");
    Require(texts.german == (name == DefaultLanguage), "help offered for the wrong language");
    // The section in other letters gives the same texts; German's name is matched exactly.
    if (name != DefaultLanguage) {
      LoadLanguage(file, Upper(name));
      Require(MessageTexts() == messages, "a section name that matches in one case only");
    }
  }
  // German again after the other language: nothing of the other one stays behind.
  if (names.size() > 1) {
    LoadLanguage(file, DefaultLanguage);
    Require(MessageTexts() == german, "a load coloured by the one before it");
  }
  // Each load publishes a table for good; a million runs would hold a million of them. The
  // table kept is the same in every run, so a run frees as much as it takes and libFuzzer's
  // leak scan, which a run that ends with more memory held wakes, stays asleep.
  LoadDefaultMessageTexts();
  ForgetEarlierMessageTexts();
  return 0;
}
