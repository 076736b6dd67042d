// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user-visible texts of the current language, by key ("_newgame", "_gewinnt", ...).
// The built-in German texts stand until a language file replaces them.
#pragma once

#include <map>
#include <string>

// Texts are kept as UTF-8 here; the language file's Windows-1252 is converted when it is read.
using MessageTable = std::map<std::string, std::string>;

// The texts of the current language. The engine thread reads them while the window may load
// another language, so a table is never changed in place: a new one is published whole, and
// the old ones stay alive (a text already handed out never dies under its reader).
const MessageTable& MessageTexts();
void ReplaceMessageTexts(MessageTable texts);
// Frees every table but the current one. Only for a caller that knows no text of an earlier
// table is held anywhere: the language-file fuzzer between its runs, whose loads would
// otherwise pile up a table per run.
void ForgetEarlierMessageTexts();

// The language loader keeps the "_book" text a second time under this key, with one
// blank in front: the move computation's book marker in the second status field.
inline constexpr const char* BookStatusKey = " _book";

// The text of a key, or "????" when the current language has no such key.
const std::string& MessageText(const std::string& key);

// Publishes the built-in German texts, with the decimal comma.
void LoadDefaultMessageTexts();
// Publishes the built-in English texts (the same keys), with the decimal point: the
// command-line tool's texts outside a German locale.
void LoadEnglishMessageTexts();
// The built-in tables themselves.
const MessageTable& BuiltInMessageTexts(bool german);

// The decimal mark of the times shown with the texts: ',' unless the built-in English texts
// were the last built-in ones loaded, or the one a language file names ("_decimalmark").
char DecimalMark();
void SetDecimalMark(char mark);
