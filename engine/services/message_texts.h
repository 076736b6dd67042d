// The user-visible texts of the current language, by key ("_newgame", "_gewinnt", ...).
// The built-in German texts stand until a language file replaces them.
#pragma once

#include <map>
#include <string>

// Texts are kept as UTF-8 here; the language file's Windows-1252 is converted when it is read.
extern std::map<std::string, std::string> MessageTexts;

// The language loader keeps the "_book" text a second time under this key, with one
// blank in front: the move computation's book marker in the second status field.
inline constexpr const char* BookStatusKey = " _book";

// The text of a key, or "????" when the current language has no such key.
const std::string& MessageText(const std::string& key);

// Refills MessageTexts with the built-in German texts.
void LoadDefaultMessageTexts();
