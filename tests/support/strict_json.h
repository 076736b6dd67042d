// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A strict JSON reader for the tests of machine-readable output (RFC 8259, no extensions):
// one value, strings of well-formed UTF-8 with no raw control character and no lone
// surrogate escape, numbers exactly as the grammar has them, nothing after the value.
#pragma once

#include <string>
#include <string_view>

// Reads by recursive descent over a single byte cursor, at_. Value looks at one byte and hands
// over to the reader of that kind of value, and Object and Array come back to Value one level
// deeper. A reader that succeeds leaves the cursor just past what it accepted; one that fails
// returns false, and its callers return at once, so at_ stays where reading stopped and problem_
// keeps the reason. The text is viewed and not copied, so it must live until Problem returns.
class StrictJson {
 public:
  // "" when `text` is one JSON text, otherwise what is wrong and at which byte.
  static std::string Problem(std::string_view text) {
    StrictJson reader(text);
    reader.SkipSpace();
    if (reader.Value(0)) {
      reader.SkipSpace();
      // "1 2" gets here with at_ at 2 and size 3, so it is reported as text after the value at
      // byte 2.
      if (reader.at_ != text.size()) reader.Fail("text after the value");
    }
    return reader.problem_.empty() ? "" : reader.problem_ + " at byte " + std::to_string(reader.at_);
  }

 private:
  explicit StrictJson(std::string_view text) : text_(text) {}

  bool Fail(const char* what) {
    // The first reason wins. The false result lets a reader stop with `return Fail(...)`.
    if (problem_.empty()) problem_ = what;
    return false;
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  // The end reads as 0, which matches no character of the grammar, so most callers need no end
  // check of their own. A real zero byte looks the same, which is why String and Utf8Character
  // also ask AtEnd. The unsigned type keeps bytes from 0x80 up positive for the range tests.
  unsigned char Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(text_[at_]); }
  bool Take(char c) {
    if (AtEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  bool Value(int depth) {
    // Bounds the recursion, and so the stack. The outermost value has depth 0, so 65 nested empty
    // arrays pass and the 66th is refused.
    if (depth > 64) return Fail("nested too deeply");
    switch (Peek()) {
      case '{':
        return Object(depth);
      case '[':
        return Array(depth);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        // Any other byte, and the end of the text, lands here; Number then reports "not a value".
        return Number();
    }
  }

  bool Word(std::string_view word) {
    // substr is cut at the end of the text, so a shortened word just compares unequal. Letters
    // after the word, as in "truex", are left for the caller to refuse.
    if (text_.substr(at_, word.size()) != word) return Fail("not a value");
    at_ += word.size();
    return true;
  }

  bool Object(int depth) {
    ++at_;
    SkipSpace();
    if (Take('}')) return true;
    for (;;) {
      SkipSpace();
      // After a comma the loop demands another key, so {"a":1,} fails here. Keys are not
      // remembered, so a repeated one is accepted.
      if (Peek() != '"') return Fail("a key must be a string");
      if (!String()) return false;
      SkipSpace();
      if (!Take(':')) return Fail("':' expected");
      SkipSpace();
      if (!Value(depth + 1)) return false;
      SkipSpace();
      if (Take('}')) return true;
      if (!Take(',')) return Fail("',' or '}' expected");
    }
  }

  bool Array(int depth) {
    ++at_;
    SkipSpace();
    if (Take(']')) return true;
    for (;;) {
      SkipSpace();
      // A comma before the bracket fails here: in [1,] Value meets ']' at byte 3.
      if (!Value(depth + 1)) return false;
      SkipSpace();
      if (Take(']')) return true;
      if (!Take(',')) return Fail("',' or ']' expected");
    }
  }

  bool Digits() {
    const size_t start = at_;
    while (Peek() >= '0' && Peek() <= '9') ++at_;
    return at_ > start;
  }

  bool Number() {
    Take('-');
    if (Take('0')) {
      // A zero must be the whole integer part: "0.5" and "-0" pass, "01" stops at byte 1.
      if (Peek() >= '0' && Peek() <= '9') return Fail("leading zero");
    } else if (!Digits()) {
      return Fail("not a value");
    }
    if (Take('.') && !Digits()) return Fail("digits expected after '.'");
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return Fail("digits expected in the exponent");
    }
    return true;
  }

  int Hex4() {
    int value = 0;
    for (int k = 0; k < 4; ++k) {
      const unsigned char c = Peek();
      int digit = -1;
      if (c >= '0' && c <= '9') digit = c - '0';
      if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return -1;
      value = value * 16 + digit;
      ++at_;
    }
    return value;
  }

  bool Escape() {
    const unsigned char c = Peek();
    ++at_;
    if (c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't') return true;
    if (c != 'u') return Fail("unknown escape");
    const int unit = Hex4();
    if (unit < 0) return Fail("four hex digits expected after \\u");
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("lone low surrogate");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (!Take('\\') || !Take('u')) return Fail("lone high surrogate");
      const int low = Hex4();
      // Hex4 gives -1 for bad digits, which is below 0xDC00, so this test covers them too.
      if (low < 0xDC00 || low > 0xDFFF) return Fail("lone high surrogate");
    }
    return true;
  }

  // One character of well-formed UTF-8 (the table of Unicode's section 3.9).
  bool Utf8Character() {
    const unsigned char lead = Peek();
    int trailing = 0;
    // Only the second byte has a range that depends on the lead. After E0 and F0 it starts higher
    // to shut out overlong forms, after ED it ends at 9F to shut out surrogates, and after F4 at
    // 8F to stay within U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trailing = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trailing = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return Fail("byte that cannot start a UTF-8 character");
    }
    ++at_;
    for (int k = 0; k < trailing; ++k) {
      const unsigned char c = Peek();
      if (AtEnd() || c < (k == 0 ? low : 0x80) || c > (k == 0 ? high : 0xBF)) return Fail("malformed UTF-8");
      ++at_;
    }
    return true;
  }

  bool String() {
    ++at_;
    for (;;) {
      if (AtEnd()) return Fail("unterminated string");
      const unsigned char c = Peek();
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return Fail("raw control character in a string");
      if (c == '\\') {
        ++at_;
        if (!Escape()) return false;
      } else if (c < 0x80) {
        ++at_;
      } else if (!Utf8Character()) {
        return false;
      }
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  std::string problem_;
};
