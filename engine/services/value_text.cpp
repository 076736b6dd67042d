// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/value_text.h"

#include <cstdlib>

#include "engine/core/position.h"
#include "engine/services/message_texts.h"

std::string ValueText(int value) {
  const int magnitude = std::abs(value);
  if (magnitude <= DecidedValue) return std::to_string(value);
  const std::string sign = value < 0 ? "- " : "+ ";
  // Magnitudes above DecidedValue and up to 950 carry no distance, so the book word stands in for
  // a number.
  if (magnitude <= 950) return sign + "(" + MessageText("_book") + ")";
  // A value of 993 reads "+ (7)", and -997 reads "- (3)".
  return sign + "(" + std::to_string(WinValue - magnitude) + ")";
}

int BookTextValue(const std::string& text) {
  if (text == "[ = ]" || text == "< = >") return 0;
  if (text.size() < 4 || (text[0] != '+' && text[0] != '-') || text[1] != ' ') return NoValue;
  const char open = text[2];
  const char close = text.back();
  if (!((open == '[' && close == ']') || (open == '<' && close == '>'))) return NoValue;
  int count = 0;
  for (size_t i = 3; i + 1 < text.size(); ++i) {
    // Testing the count before it is multiplied keeps it at four digits at most, so a long run of
    // digits cannot overflow.
    if (text[i] < '0' || text[i] > '9' || count > 999) return NoValue;
    count = count * 10 + (text[i] - '0');
  }
  if (text.size() == 4 || count > WinValue) return NoValue;
  // "- [12]" gives -(1000 - 12), which is -988.
  return text[0] == '-' ? -(WinValue - count) : WinValue - count;
}
