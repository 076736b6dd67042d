// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text.h"

#include <cstdint>
#include <cstdio>

namespace {

// Code points of the Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined read as the replacement character.
constexpr char16_t Windows1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                          0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char32_t Windows1252(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : byte; }

// The length of the well-formed UTF-8 character at the start of `text` (Unicode's table of
// well-formed byte sequences: no overlong forms, no surrogates, nothing above U+10FFFF),
// 0 when it is not one; `code` gets its code point.
size_t Utf8Length(std::string_view text, char32_t& code) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(k);
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  return length;
}

// Control characters (C0, DEL, C1) and the two line separators that some readers break
// lines at are written as escapes, so that every answer stays one visible line.
bool NeedsEscape(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

void AppendEscape(std::string& json, char32_t code) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
  json += escaped;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  while (!text.empty()) {
    char32_t code = 0;
    size_t length = Utf8Length(text, code);
    if (length == 0) {
      // Not UTF-8: the byte is read as the program's own code page.
      code = Windows1252(static_cast<unsigned char>(text[0]));
      length = 1;
      AppendEscape(json, code);
    } else if (code == '"') {
      json += "\\\"";
    } else if (code == '\\') {
      json += "\\\\";
    } else if (code == '\n') {
      json += "\\n";
    } else if (code == '\t') {
      json += "\\t";
    } else if (NeedsEscape(code)) {
      AppendEscape(json, code);
    } else {
      json.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return json + "\"";
}

std::string JsonEscaped(std::string_view text) {
  const std::string quoted = JsonString(text);
  return quoted.substr(1, quoted.size() - 2);
}
