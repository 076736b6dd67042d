// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_language.h"

#include <gtest/gtest.h>

// The C library's order: LC_ALL over LC_MESSAGES over LANG, an empty value as an unset one.
TEST(ConsoleLanguage, TheFirstSetLocaleVariableDecides) {
  const struct {
    const char *lcAll, *lcMessages, *lang;
    bool german;
  } cases[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, "de_DE.UTF-8", true},
      {nullptr, nullptr, "de", true},
      {nullptr, nullptr, "de_AT@euro", true},
      {nullptr, nullptr, "en_GB.UTF-8", false},
      {nullptr, nullptr, "C.UTF-8", false},
      {nullptr, nullptr, "dk_DK", false},
      {"C", nullptr, "de_DE.UTF-8", false},
      {"", "", "de_DE.UTF-8", true},
      {nullptr, "de_CH.UTF-8", "en_US.UTF-8", true},
      {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocaleIsGerman(c.lcAll, c.lcMessages, c.lang), c.german)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(ConsoleLanguage, LangTakesTwoNames) {
  bool german = false;
  EXPECT_TRUE(ParseLanguageName("de", german));
  EXPECT_TRUE(german);
  EXPECT_TRUE(ParseLanguageName("en", german));
  EXPECT_FALSE(german);
  for (const char* wrong : {"", "DE", "deutsch", "english", "fr"})
    EXPECT_FALSE(ParseLanguageName(wrong, german)) << wrong;
}
