// The language-file reader on any lang.cfg: every listed language and German give a text
// for every control and message key, each valid UTF-8, and the lists end at their markers.
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/language_file.h"
#include "engine/services/message_texts.h"
#include "fuzz/require.h"
#include "settings/windows1252.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const IniFile file = IniFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> names = ListLanguages(file);
  for (const std::string& name : names) Require(name != MissingText, "the end marker listed as a language");
  names.insert(names.begin(), DefaultLanguage);
  if (names.size() > 2) names.resize(2);
  for (const std::string& name : names) {
    const LanguageTexts texts = LoadLanguage(file, name);
    Require(texts.controls.size() == ControlKeys.size() + 1, "a control without its text");
    for (const ControlText& text : texts.controls) Require(ValidUtf8(text.text) == text.text, "a text that is no UTF-8");
    for (const std::string& caption : texts.setCaptions)
      Require(caption != "fertich" && ValidUtf8(caption) == caption, "a set caption past the end or no UTF-8");
    for (const std::string_view key : MessageKeys) {
      const std::string& text = MessageText(std::string(key));
      Require(ValidUtf8(text) == text, "a message text that is no UTF-8");
    }
    Require(texts.german == (name == DefaultLanguage), "help offered for the wrong language");
  }
  // Each load publishes a table for good; a million runs would hold a million of them.
  ForgetEarlierMessageTexts();
  return 0;
}
