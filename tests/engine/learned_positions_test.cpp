#include "engine/services/learned_positions.h"

#include <gtest/gtest.h>

#include "tests/settings/temp_folder.h"
#include "engine/services/paths.h"
#include "tests/support/play_moves.h"
#include "engine/core/position.h"

namespace {

constexpr const char* Twelve = "444444333333";        // 12 discs, no four
constexpr const char* TwelveMirror = "444444555555";  // its mirror image

class LearnedPositionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ProgramFolder = folder_.Path().string() + "/"; }
  void TearDown() override {
    ProgramFolder.clear();
    ResetGameState();
  }
  void Learn(int32_t count, bool win) {
    WriteLearnRecord(LearnedFolder(), std::string(LearnedStem), ComputePositionCode(), count, win);
  }
  TempFolder folder_;
};

TEST_F(LearnedPositionsTest, ReadsBackWhatWasWrittenInBothForms) {
  const struct {
    int32_t count;
    bool win;
    const char* bracket;
    const char* angle;
  } cases[] = {
      {20, true, "+ [20]", "+ <20>"},
      {31, false, "- [31]", "- <31>"},
      {75, false, "- [11]", "- <11>"},  // stored modulo 64
      {44, true, "[ = ]", "< = >"},
      {44, false, "[ = ]", "< = >"},
      {9, true, "", ""},  // too small to learn
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(folder_.Path() / "work");
    PlayMoves(Twelve);
    Learn(c.count, c.win);
    EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), c.bracket) << c.count;
    EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Angle), c.angle) << c.count;
    PlayMoves(TwelveMirror);
    EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), c.bracket)
        << c.count << " through the mirror";
  }
}

// The record has the byte layout of the position databases.
TEST_F(LearnedPositionsTest, WritesTheDatabaseRecordLayout) {
  PlayMoves(Twelve);
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), 0x00ABCDEF12345680, 20, true);
  const std::string expected = "\xEF\xCD\xAB\xD4\x56\x34\x12";  // V = 20 + 64 in the low byte
  EXPECT_EQ(folder_.Read("work/userbook/userbook.12"), expected);
}

TEST_F(LearnedPositionsTest, TheEmptyPrefixReadsTheUserBook) {
  PlayMoves(Twelve);
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), ComputePositionCode(), 12, true);
  EXPECT_EQ(ReadBookResult("", BookResultForm::Bracket), "+ [12]");
  EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "");
}

TEST_F(LearnedPositionsTest, NothingBelowTwelveDiscs) {
  PlayMoves("44444433333");
  const uint64_t code = ComputePositionCode();
  Learn(20, true);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "work"));

  // A file for 11 discs that holds the position is not read either.
  std::string record(7, '\0');
  for (int i = 0; i < 3; ++i) record[i] = static_cast<char>(code >> (32 + 8 * i));
  for (int i = 0; i < 4; ++i) record[3 + i] = static_cast<char>((code | 84) >> (8 * i));
  folder_.Write("work/learnpos/learnpos.11", record);
  EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "");
}

TEST_F(LearnedPositionsTest, ClearingEmptiesBothFolders) {
  PlayMoves(Twelve);
  Learn(20, true);
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), ComputePositionCode(), 20, true);
  ClearLearnedFiles();
  EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "");
  EXPECT_EQ(ReadBookResult("", BookResultForm::Bracket), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path() / "work" / "learnpos"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path() / "work" / "userbook"));
}

}  // namespace
