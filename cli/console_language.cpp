// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_language.h"

#include <cstdlib>

#include "engine/services/message_texts.h"

bool LocaleIsGerman(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    return std::string_view(value).starts_with("de");
  }
  return false;
}

bool EnvironmentIsGerman() {
  return LocaleIsGerman(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

bool ParseLanguageName(std::string_view name, bool& german) {
  if (name != "de" && name != "en") return false;
  german = name == "de";
  return true;
}

void UseConsoleLanguage(bool german) {
  if (german)
    LoadDefaultMessageTexts();
  else
    LoadEnglishMessageTexts();
}
