// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/game_statistics.h"

#include <gtest/gtest.h>

#include <limits>

// A damaged key reads as no games; a count out of a counter's range keeps the rest of its
// row and reads as the nearest count there is.
TEST(GameStatistics, KeyTextsReadBackOrReadAsNoGames) {
  constexpr int Most = std::numeric_limits<int>::max();
  const struct {
    const char* text;
    ResultCounts counts;
  } cases[] = {
      {"3 1 2", {3, 1, 2}},
      {"  0 0 7 ", {0, 0, 7}},
      {"12 0 0", {12, 0, 0}},
      {"", {}},
      {"3 1", {}},      // a count missing
      {"3 1 2 4", {}},  // one too many
      {"3 x 2", {}},
      {"3,1,2", {}},
      {"3 - 2", {}},
      {"3 -1 2", {3, 0, 2}},                                             // no negative games
      {"99999999999 1 1", {Most, 1, 1}},                                 // beyond an int
      {"2147483647 2147483648 -99999999999999999999", {Most, Most, 0}},  // at and beyond both ends
      {"000000000000000000000000000000042 0 0", {42, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(GameStatistics::Parse(c.text), c.counts) << '"' << c.text << '"';
  for (const ResultCounts counts : {ResultCounts{5, 6, 7}, ResultCounts{Most, Most, Most}})
    EXPECT_EQ(GameStatistics::Parse(GameStatistics::Format(counts)), counts);
  // The games of a row of full counts are not a negative number.
  EXPECT_EQ((ResultCounts{Most, Most, Most}.Games()), 3 * int64_t{Most});
}

TEST(GameStatistics, EachOutcomeCountsInItsOwnRowAndColumn) {
  GameStatistics statistics;
  statistics.Add(StatisticsRow::Level1, GameOutcome::Won);
  statistics.Add(StatisticsRow::Level1, GameOutcome::Won);
  statistics.Add(StatisticsRow::Level1, GameOutcome::Lost);
  statistics.Add(StatisticsRow::TwoPlayers, GameOutcome::Drawn);
  EXPECT_EQ(statistics.Counts(StatisticsRow::Level1), (ResultCounts{2, 0, 1}));
  EXPECT_EQ(statistics.Counts(StatisticsRow::TwoPlayers), (ResultCounts{0, 1, 0}));
  EXPECT_EQ(statistics.Counts(StatisticsRow::Level5), ResultCounts{});

  ResultCounts full{std::numeric_limits<int>::max(), 0, 0};
  statistics.SetCounts(StatisticsRow::Network, full);
  statistics.Add(StatisticsRow::Network, GameOutcome::Won);  // stays at the top, never wraps
  EXPECT_EQ(statistics.Counts(StatisticsRow::Network), full);

  statistics.Reset();
  EXPECT_EQ(statistics, GameStatistics());
}

TEST(GameStatistics, LevelsOutsideTheMenuCountAsTheMaster) {
  const struct {
    int level;
    StatisticsRow row;
  } cases[] = {{1, StatisticsRow::Level1},
               {3, StatisticsRow::Level3},
               {5, StatisticsRow::Level5},
               {0, StatisticsRow::Level5},
               {9, StatisticsRow::Level5}};
  for (const auto& c : cases) EXPECT_EQ(GameStatistics::LevelRow(c.level), c.row) << c.level;
}
