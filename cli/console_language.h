// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of korbalt-cli's texts: German with the decimal comma when the user's locale
// is German or --lang de says so, English with the decimal point otherwise.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The locale's language as the C library chooses it: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty. German when it starts with "de" ("de_DE.UTF-8", "de_AT",
// "de"). Null stands for an unset variable.
bool LocaleIsGerman(const char* lcAll, const char* lcMessages, const char* lang);
// The same for this process's environment.
bool EnvironmentIsGerman();

// "de" or "en" (as --lang takes them): sets german and answers true; anything else false.
bool ParseLanguageName(std::string_view name, bool& german);

// Publishes the built-in texts of the language: the engine's status texts and times follow.
void UseConsoleLanguage(bool german);

// Whether korbalt-cli's own texts are German now: the last UseConsoleLanguage.
bool ConsoleIsGerman();

// One of korbalt-cli's texts in the console's language: `english` itself, or its German text
// while the console speaks German. Each "{}" in it is replaced by the next of `values`, with
// its control characters, quotes and backslashes escaped: the values are often the user's own
// words, and a hostile positions file must not send terminal escape sequences. Every
// text the tool prints goes through here with its English words as a literal; a test checks
// that each one has its German text.
std::string Say(std::string_view english, std::initializer_list<std::string> values = {});
// The German text of `english`; empty when there is none.
std::string_view GermanText(std::string_view english);
