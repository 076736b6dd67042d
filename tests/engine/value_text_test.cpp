// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/value_text.h"

#include <gtest/gtest.h>

#include "engine/core/position.h"
#include "engine/services/message_texts.h"

namespace {

// Checks the two directions between search values and display texts. Sizes up to 700 print as
// numbers, 701 to 950 give the book word, and from 951 the bracket holds 1000 minus the size, so
// 951 shows 49. The second test reads bracketed book texts back.
TEST(ValueText, NumbersBookWordAndDistanceToTheEnd) {
  LoadDefaultMessageTexts();
  const struct {
    int value;
    const char* text;
  } cases[] = {
      {0, "0"},           {-37, "-37"},      {700, "700"},    {-700, "-700"}, {701, "+ (Buch)"}, {850, "+ (Buch)"},
      {-800, "- (Buch)"}, {950, "+ (Buch)"}, {951, "+ (49)"}, {999, "+ (1)"}, {-998, "- (2)"},   {-951, "- (49)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(c.value), c.text) << c.value;
}

// The value a user-book text stands for: a lost column must never read as won.
TEST(ValueText, BookTextsGiveTheValueTheyState) {
  // The bracket counts down from 1000: "+ [12]" is 1000 - 12 = 988, "- <9>" is -991. Empty,
  // non-numeric or mismatched brackets give NoValue.
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"+ [12]", 988}, {"- [12]", -988},  {"[ = ]", 0},        {"+ <44>", 956},    {"- <9>", -991},    {"< = >", 0},
      {"", NoValue},   {"+ []", NoValue}, {"+ [1x]", NoValue}, {"* [3]", NoValue}, {"+ [3>", NoValue},
  };
  for (const auto& c : cases) EXPECT_EQ(BookTextValue(c.text), c.value) << c.text;
}

}  // namespace
