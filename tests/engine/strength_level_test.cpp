// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/strength_level.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/transposition_table.h"
#include "engine/services/engine_flags.h"
#include "engine/services/move_computation.h"
#include "engine/services/opening_book.h"
#include "engine/services/paths.h"
#include "tests/support/engine_position.h"

namespace fs = std::filesystem;

namespace {

class StrengthLevelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MainEngine.ResizeTranspositionTable(20); }

  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("korbalt-strength-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ProgramFolder = folder_.string() + "/";
    SetReportSink(&sink_);
    Options.OpponentMode = OpponentKind::PlayerEngine;
    Options.InfiniteTime = false;
    Options.TimePerMove = 50;
    MainEngine.UseBook = true;
    Options.UsePerfectBook = true;
    Options.UseUserBook = true;
    MainEngine.GameOver = false;
    MainEngine.StopSearch = 0;
    Flags.MoveNow = 0;
    for (auto& list : OpeningBook) list.clear();
  }

  void TearDown() override {
    Options.PlayingStrength = StrengthLevel::Master;
    SetReportSink(nullptr);
    fs::remove_all(folder_);
  }

  int Compute(const std::string& moves, StrengthLevel level) {
    SetPosition(moves);
    MainEngine.ClearTranspositionTable();
    Options.PlayingStrength = level;
    last_ = ComputeMove(Options);
    return last_.column;
  }

  ComputedMove last_;  // what Compute's computation handed over

  fs::path folder_;
  RecordingSink sink_;
};

TEST(StrengthLevelNumbers, OutsideOneToFiveIsMaster) {
  const struct {
    int number;
    StrengthLevel level;
  } cases[] = {{1, StrengthLevel::Beginner}, {3, StrengthLevel::Club},   {5, StrengthLevel::Master},
               {0, StrengthLevel::Master},   {6, StrengthLevel::Master}, {-2, StrengthLevel::Master}};
  for (const auto& c : cases) EXPECT_EQ(StrengthLevelFromNumber(c.number), c.level) << c.number;
}

// Each lower level stops deepening at its own depth; the master deepens on as today.
TEST_F(StrengthLevelTest, EachLevelStopsAtItsDepth) {
  // Without a time limit the lower levels still end, at their own depth or one above it.
  const std::string position = "4453342";
  Options.InfiniteTime = true;
  uint32_t previous = 0;
  for (int number = 1; number < StrengthLevelCount; ++number) {
    const StrengthLevel level = StrengthLevelFromNumber(number);
    ASSERT_NE(Compute(position, level), 0) << number;
    const uint32_t limit = LimitsOf(level).maxDepth;
    EXPECT_LE(last_.depth, limit) << number;
    EXPECT_GE(last_.depth + 1, limit) << number;
    EXPECT_GT(last_.depth, previous) << number;
    previous = last_.depth;
  }
  // The master deepens past the club player's depth within a second.
  Options.InfiniteTime = false;
  Options.TimePerMove = 100;
  ASSERT_NE(Compute(position, StrengthLevel::Master), 0);
  EXPECT_GT(last_.depth, LimitsOf(StrengthLevel::Club).maxDepth);
}

// The lower levels search without the databases (and their computation without the books and
// learned results), give the search's switch back as they found it and leave the options they
// were given alone; the master keeps the databases.
TEST_F(StrengthLevelTest, LowerLevelsLeaveTheKnowledgeAside) {
  for (int number = 1; number <= StrengthLevelCount; ++number) {
    bool bookDuringSearch = false;
    sink_.onSearchInfo = [&](const SearchInfoTexts&) { bookDuringSearch = MainEngine.UseBook; };
    const StrengthLevel level = StrengthLevelFromNumber(number);
    Compute("4453342", level);
    EXPECT_EQ(bookDuringSearch, level == StrengthLevel::Master) << number;
    EXPECT_TRUE(MainEngine.UseBook && Options.UsePerfectBook && Options.UseUserBook) << number;
  }
  sink_.onSearchInfo = nullptr;
}

// The beginner now and then plays another column than its best, always a legal one that
// does not let the opponent complete four on top of it; the master always plays its best.
TEST_F(StrengthLevelTest, BeginnerSometimesPlaysAnotherSafeColumn) {
  // Red holds 2, 3 and 4 of the second row from the bottom: a yellow disc in column 1 or 5
  // lets red complete four on top of it.
  const std::string position = "23427374";
  const int best = Compute(position, StrengthLevel::Master);
  ASSERT_NE(best, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Compute(position, StrengthLevel::Master), best);
  std::set<int> played;
  for (int i = 0; i < 80; ++i) {
    const int column = Compute(position, StrengthLevel::Beginner);
    ASSERT_GE(column, 1);
    ASSERT_LE(column, 7);
    ASSERT_NE(MainEngine.FreeCells[column], 0);
    const int slot = MainEngine.FreeCells[column];
    if (column != best) {
      EXPECT_FALSE(slot > 1 && MainEngine.CompletesFour(column, slot - 1, -MainEngine.ColourToMove()))
          << "column " << column;
      EXPECT_EQ(last_.value, 0);
    }
    played.insert(column);
  }
  EXPECT_FALSE(played.count(1) || played.count(5));
  EXPECT_GT(played.size(), 1u);
  EXPECT_TRUE(played.count(best));
}

}  // namespace
