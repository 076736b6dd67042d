// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/message_texts.h"

#include <gtest/gtest.h>

#include "engine/services/engine_clock.h"

// Forgetting the earlier tables must leave the current one where it is: texts handed out from
// it stay valid, and the published texts do not change.
TEST(MessageTexts, ForgettingEarlierTablesKeepsTheCurrentOneInPlace) {
  const MessageTable original = MessageTexts();
  MessageTable english = original;
  english["_newgame"] = "New game";
  ReplaceMessageTexts(english);
  ReplaceMessageTexts(english);  // two earlier tables to forget, German and the first copy

  const MessageTable* current = &MessageTexts();
  const std::string& text = MessageText("_newgame");
  ForgetEarlierMessageTexts();
  EXPECT_EQ(&MessageTexts(), current);
  EXPECT_EQ(&MessageText("_newgame"), &text);
  EXPECT_EQ(text, "New game");

  ReplaceMessageTexts(original);
  ForgetEarlierMessageTexts();
  EXPECT_EQ(MessageTexts(), original);
}

// A key the German table has and the English one lacks would show "????" in the
// command-line tool's English output.
TEST(MessageTexts, TheBuiltInLanguagesHaveTheSameKeysAndTheirOwnDecimalMark) {
  const MessageTable& german = BuiltInMessageTexts(true);
  const MessageTable& english = BuiltInMessageTexts(false);
  for (const auto& [key, text] : german) EXPECT_TRUE(english.contains(key)) << key;
  for (const auto& [key, text] : english) EXPECT_TRUE(german.contains(key)) << key;

  LoadEnglishMessageTexts();
  EXPECT_EQ(MessageText("_book"), "book");
  EXPECT_EQ(TimeText(12345), "12.3 s ");
  LoadDefaultMessageTexts();
  EXPECT_EQ(MessageText("_book"), "Buch");
  EXPECT_EQ(TimeText(12345), "12,3 s ");
}
