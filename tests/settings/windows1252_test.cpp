// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, ConvertsBothWays) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"Zug zur\xFC"
       "ck",
       "Zug zurück"},
      {"Oberfl\xE4"
       "che \xDF",
       "Oberfläche ß"},
      {"\x80 \x84"
       "a\x93",
       "€ „a“"},
      {"plain ASCII", "plain ASCII"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
  }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(Windows1252, UnmappableAndMalformedTextBecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToWindows1252("a\xE2\x9C\x93z"), "a?z");  // check mark: not in the code page
  EXPECT_EQ(Utf8ToWindows1252("a\xC3z"), "a?z");          // truncated sequence
  EXPECT_EQ(Utf8ToWindows1252("\xE4"), "?");              // a lone Latin-1 byte is no UTF-8
}
