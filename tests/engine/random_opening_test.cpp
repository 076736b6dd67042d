// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/random_opening.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/services/database.h"
#include "engine/services/engine_thread.h"
#include "engine/services/message_texts.h"
#include "game/game_record.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/database_record_bytes.h"

namespace {

// The window's side of the random opening: the quiet new game and the moves played on the
// board.
class OpeningSink : public AnalysisSink {
 public:
  OpeningSink() { playMoves = true; }
  void ClearBoard() override {
    ++clearBoards;
    moves.clear();
    ResetGameState();
    MainEngine.StopSearch = 1;
  }
  std::atomic<int> clearBoards{0};
};

class RandomOpeningTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    SetReportSink(&openingSink_);
    ResetGameState();
    Flags.StopRequested = 0;  // as the engine thread clears it when it takes a command
  }
  void TearDown() override {
    for (auto& database : PositionDatabase) database = nullptr;
    AnalysisTest::TearDown();
  }

  // A database file with a single record: every position of its size that it does not hold
  // counts as won for the side to move.
  void WriteDatabase(int fileNumber) {
    written_[fileNumber] = OneRecordDatabase(fileNumber, 0);
    folder_.Write(DatabaseFileName(fileNumber), written_[fileNumber]);
  }
  void OpenDatabases() {
    for (int i = 0; i < 3; ++i) {
      databases_[i] = std::make_unique<cDB>(i, ProgramFolder, FixtureCheck(i, written_[i]));
      PositionDatabase[i] = databases_[i].get();
    }
  }

  OpeningSink openingSink_;
  std::unique_ptr<cDB> databases_[3];
  std::string written_[3];
};

TEST(RandomOpeningRule, AcceptsTheWantedOutcomesWithinTheBound) {
  const struct {
    int value;
    int32_t wanted;
    bool accepted;
  } cases[] = {
      {850, RandomWantsWin, true},
      {800, RandomWantsWin, true},
      {799, RandomWantsWin, false},
      {989, RandomWantsWin, true},
      {990, RandomWantsWin, false},
      {999, RandomWantsWin, false},
      {-850, RandomWantsLoss, true},
      {-998, RandomWantsLoss, false},
      {-850, RandomWantsWin, false},
      {0, RandomWantsDraw, true},
      {0, RandomWantsWin | RandomWantsLoss, false},
      {850, RandomWantsLoss | RandomWantsWin, true},
      {0, 0, false},
      {850, 0, false},
      {-NoValue, RandomWantsLoss, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MeetsWanted(c.value, c.wanted), c.accepted) << c.value << " " << c.wanted;
}

// With book.10 every ten-disc position counts as won for yellow, so eight plies give yellow a
// won position; with book.8 seven plies leave red lost.
TEST_F(RandomOpeningTest, AcceptedOpeningsHaveThePliesAndTheWantedValue) {
  const struct {
    int databaseFile;
    int32_t count;
    int32_t wanted;
    bool useBook;
  } cases[] = {
      {1, 7, RandomWantsWin, true},
      {0, 6, RandomWantsLoss, false},
      {0, 6, RandomWantsLoss | RandomWantsDraw, true},
  };
  for (const auto& c : cases) {
    folder_.Write("books/book.8", "");
    folder_.Write("books/book.10", "");
    written_[0] = written_[1] = "";
    WriteDatabase(c.databaseFile);
    OpenDatabases();
    MainEngine.UseBook = c.useBook;
    openingSink_.moves.clear();
    openingSink_.sideStatuses.clear();

    const std::optional<int> value = RandomOpening(c.count, c.wanted, Options);

    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(openingSink_.moves.size(), static_cast<size_t>(c.count + 1));
    EXPECT_EQ(MainEngine.MoveCount, c.count + 1);
    for (size_t i = 0; i < openingSink_.moves.size(); ++i) {
      const auto [column, slot] = openingSink_.moves[i];
      EXPECT_NE(column, 7);
      EXPECT_EQ(MainEngine.Cell(column, slot), i % 2 == 0 ? Yellow : Red) << "ply " << i;
    }
    EXPECT_EQ(MainEngine.UseBook, c.useBook);
    EXPECT_EQ(openingSink_.sideStatuses.back(), MessageText("_fertig"));
    // The keys followed the moves, and the position evaluates as wanted.
    const uint32_t key = MainEngine.HashKey;
    SetPosition([&] {
      std::string columns;
      for (const auto& move : openingSink_.moves) columns += static_cast<char>('0' + move.column);
      return columns;
    }());
    EXPECT_EQ(MainEngine.HashKey, key);
    MainEngine.UseBook = true;
    const int evaluated = EvaluateAll(false, Options).Best();
    EXPECT_TRUE(MeetsWanted(evaluated, c.wanted));
    EXPECT_EQ(*value, evaluated);
  }
}

// Nothing wanted: the attempts go on until the window stops the engine; then the command
// ends, leaves a quiet new game and hands the book setting back.
TEST_F(RandomOpeningTest, WithNothingWantedItRunsUntilStopped) {
  // The engine thread opens the shipped databases, which judge each opening at once.
  std::filesystem::create_directory_symlink(std::filesystem::path(KORBALT_SOURCE_DIR) / "data" / "books",
                                            folder_.Path() / "books");
  ProgramFolder = folder_.Path().string() + "/";
  {
    cKorbalt engine(openingSink_);
    MainEngine.UseBook = false;
    engine.RandomCount = 7;
    engine.RandomWanted = 0;
    engine.StartEngine(EngineCommandCode::RandomOpening);
    while (openingSink_.clearBoards < 5) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(engine.StopAndWaitEngine());
    EXPECT_FALSE(engine.OpeningResult.has_value());
    EXPECT_TRUE(openingSink_.moves.empty());
    EXPECT_EQ(MainEngine.MoveCount, 0);
    for (int column = 1; column <= 7; ++column) EXPECT_EQ(MainEngine.FreeCells[column], 6);
    EXPECT_FALSE(MainEngine.UseBook);
  }
  SetReportSink(&openingSink_);
}

}  // namespace
