// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/learned_positions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "tests/settings/file_size_limit.h"
#include "tests/settings/temp_folder.h"
#include "tests/support/play_moves.h"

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
    WriteLearnRecord(LearnedFolder(), std::string(LearnedStem), MainEngine.ComputePositionCode(), count, win);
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
    EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), c.bracket) << c.count << " through the mirror";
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
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), MainEngine.ComputePositionCode(), 12, true);
  EXPECT_EQ(ReadBookResult("", BookResultForm::Bracket), "+ [12]");
  EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "");
}

TEST_F(LearnedPositionsTest, NothingBelowTwelveDiscs) {
  PlayMoves("44444433333");
  const uint64_t code = MainEngine.ComputePositionCode();
  Learn(20, true);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "work"));

  // A file for 11 discs that holds the position is not read either.
  std::string record(7, '\0');
  for (int i = 0; i < 3; ++i) record[i] = static_cast<char>(code >> (32 + 8 * i));
  for (int i = 0; i < 4; ++i) record[3 + i] = static_cast<char>((code | 84) >> (8 * i));
  folder_.Write("work/learnpos/learnpos.11", record);
  EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "");
}

std::string RecordOf(uint64_t code, int v) {
  const uint64_t n = code | static_cast<uint64_t>(v);
  std::string record(7, '\0');
  for (int i = 0; i < 3; ++i) record[i] = static_cast<char>(n >> (32 + 8 * i));
  for (int i = 0; i < 4; ++i) record[3 + i] = static_cast<char>(n >> (8 * i));
  return record;
}

// A full disk must not tear the file: the record that does not fit is taken back whole and
// said once, and once there is room again the next record lands on its boundary, so it and
// every later one read back.
TEST_F(LearnedPositionsTest, AFullDiskLeavesOnlyWholeRecords) {
  std::vector<std::string> told;
  SetLearnedFileProblemListener([&told](const std::string& line) { told.push_back(line); });
  PlayMoves(Twelve);
  const uint64_t code = MainEngine.ComputePositionCode();
  const std::string others(4095, '\x01');  // 585 records of other positions
  const std::filesystem::path file = folder_.Write("work/userbook/userbook.12", others);
  {
    const FileSizeLimit full(4096);  // room for 1 byte of the 7
    for (int attempt = 0; attempt < 3; ++attempt)
      EXPECT_FALSE(WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), code, 21, true));
  }
  EXPECT_EQ(std::filesystem::file_size(file), 4095u);
  ASSERT_EQ(told.size(), 1u);  // three failures in a row, told once
  EXPECT_NE(told[0].find(file.string() + ": "), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("could not be stored"), std::string::npos) << told[0];
  EXPECT_EQ(ReadBookResult("", BookResultForm::Bracket), "");

  EXPECT_TRUE(WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), code, 21, true));
  EXPECT_EQ(std::filesystem::file_size(file), 4102u);
  EXPECT_EQ(ReadBookResult("", BookResultForm::Bracket), "+ [21]");
  {
    const FileSizeLimit full(4103);
    EXPECT_FALSE(WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), code, 30, true));
  }
  EXPECT_EQ(told.size(), 2u);  // failing again after a success is told again
  SetLearnedFileProblemListener(nullptr);
}

// A file torn by an earlier program (a record cut short at its end) is read up to its last
// whole record, and the next record is written where the torn one began.
TEST_F(LearnedPositionsTest, ATornTailIsNeitherReadNorWrittenAfter) {
  PlayMoves(Twelve);
  const uint64_t code = MainEngine.ComputePositionCode();
  const struct {
    const char* situation;
    std::string bytes;
  } cases[] = {
      {"one byte of a record", std::string(7, '\x01') + RecordOf(code, 64 + 21).substr(0, 1)},
      {"six bytes of a record", std::string(7, '\x01') + RecordOf(code, 64 + 21).substr(0, 6)},
      {"only a torn record", RecordOf(code, 64 + 21).substr(0, 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    const std::filesystem::path file = folder_.Write("work/learnpos/learnpos.12", c.bytes);
    EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "");
    Learn(33, false);
    EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "- [33]");
    EXPECT_EQ(std::filesystem::file_size(file), c.bytes.size() - c.bytes.size() % 7 + 7);
  }
}

// A FIFO in a learned file's place is no file: reading and writing it must not wait for a
// program at its other end.
TEST_F(LearnedPositionsTest, AFifoInPlaceOfAFileIsAMiss) {
  std::vector<std::string> told;
  SetLearnedFileProblemListener([&told](const std::string& line) { told.push_back(line); });
  PlayMoves(Twelve);
  std::filesystem::create_directories(folder_.Path() / "work/learnpos");
  ASSERT_EQ(mkfifo((folder_.Path() / "work/learnpos/learnpos.12").c_str(), 0600), 0);
  EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "");
  Learn(20, true);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("not a regular file"), std::string::npos) << told[0];
  SetLearnedFileProblemListener(nullptr);
}

TEST_F(LearnedPositionsTest, ClearingEmptiesBothFolders) {
  PlayMoves(Twelve);
  Learn(20, true);
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), MainEngine.ComputePositionCode(), 20, true);
  ClearLearnedFiles();
  EXPECT_EQ(ReadBookResult(LearnedPrefix(), BookResultForm::Bracket), "");
  EXPECT_EQ(ReadBookResult("", BookResultForm::Bracket), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path() / "work" / "learnpos"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path() / "work" / "userbook"));
}

}  // namespace
