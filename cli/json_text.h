// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// JSON pieces for the one-line answers of korbalt-cli --json.
#pragma once

#include <string>
#include <string_view>

// A JSON string literal, quotes included, that a strict parser accepts whatever the bytes:
// well-formed UTF-8 is kept; quotes, backslashes and every control character (C0, DEL, C1,
// and the line separators U+2028, U+2029) are escaped; a byte that is not part of
// well-formed UTF-8 is read as Windows-1252 and written as its \u escape (U+FFFD for the
// five bytes that code page leaves undefined).
std::string JsonString(std::string_view text);

// JsonString without its quotes: input echoed on the console (a word of a positions file, an
// option's value) with every control character escaped, so that hostile input cannot send
// terminal escape sequences.
std::string JsonEscaped(std::string_view text);
