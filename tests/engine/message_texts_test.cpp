#include "engine/services/message_texts.h"

#include <gtest/gtest.h>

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
