// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/windows1252.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char32_t HighControlRange[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough here: the callers' code points come from a byte or from HighControlRange,
// whose largest value is 0x2122, well below 0x10000.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // 0x20AC, the character of byte 0x80, becomes 0xE2 0x82 0xAC: the top four bits, then twice
    // six bits.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char ByteOfCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  // The five undefined bytes stand in the table under their own numbers, so they survive the way
  // to UTF-8 and back. Code point 0x80 is not in the table and gives "?".
  for (int i = 0; i < 32; ++i)
    if (HighControlRange[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

// Decodes one UTF-8 sequence at text[pos]; returns its length, or 0 when it is malformed.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp) {
  const auto lead = static_cast<uint8_t>(text[pos]);
  // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot lead a sequence and gives
  // length 0.
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || pos + length > text.size()) return 0;
  // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. For one
  // byte it would be 0x3F and cut a bit off, so ASCII is taken whole.
  cp = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Only the bit patterns have been checked; ValidUtf8 tests the value itself for overlong forms,
  // surrogates and the upper limit.
  return length;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    // Where char is signed, bytes from 0x80 up are negative and would miss the table's range
    // without this cast.
    const auto b = static_cast<uint8_t>(c);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? HighControlRange[b - 0x80] : char32_t{b});
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, pos, cp);
    if (length == 0) {
      out += '?';
      // Going on by a single byte keeps a good character that follows a broken lead: 0xC3 0x41
      // becomes "?A".
      ++pos;
      continue;
    }
    out += ByteOfCodePoint(cp);
    pos += length;
  }
  return out;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, pos, cp);
    // Indexed by the sequence length: 0xC0 0xAF decodes to 0x2F in two bytes, below 0x80, and is
    // therefore overlong.
    constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = length != 0 && cp >= Smallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    if (!valid) {
      out += '?';
      // The continuation bytes of a refused sequence are tried next as leads and fail too, which
      // gives one "?" for each byte.
      ++pos;
      continue;
    }
    out.append(text.substr(pos, length));
    pos += length;
  }
  return out;
}
