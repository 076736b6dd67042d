// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's results: won, drawn and lost games against each strength level of the
// engine, in two-player games (counted for yellow) and in network games (counted for this
// side). Kept in the settings, one key per row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class StatisticsRow { Level1, Level2, Level3, Level4, Level5, TwoPlayers, Network, Count };
enum class GameOutcome { Won, Drawn, Lost };

struct ResultCounts {
  int won = 0;
  int drawn = 0;
  int lost = 0;
  int64_t Games() const { return int64_t{won} + drawn + lost; }  // three full counts exceed an int
  bool operator==(const ResultCounts&) const = default;
};

inline constexpr int StatisticsRowCount = static_cast<int>(StatisticsRow::Count);

// The settings section and its key per row, in row order.
inline constexpr const char* StatisticsSection = "Statistik";
inline constexpr std::array<const char*, StatisticsRowCount> StatisticsKeyNames = {
    "Stufe1", "Stufe2", "Stufe3", "Stufe4", "Stufe5", "ZweiSpieler", "Netzwerk"};

class GameStatistics {
 public:
  void Add(StatisticsRow row, GameOutcome outcome);
  const ResultCounts& Counts(StatisticsRow row) const { return rows_[static_cast<int>(row)]; }
  void SetCounts(StatisticsRow row, const ResultCounts& counts) { rows_[static_cast<int>(row)] = counts; }
  void Reset() { rows_ = {}; }
  bool operator==(const GameStatistics&) const = default;

  // The row of a game against the engine at playing strength `level` (1..5; others count
  // as the master, the full engine).
  static StatisticsRow LevelRow(int level);

  // "won drawn lost" as decimal numbers; a value that is not three such numbers reads as
  // no games, so a damaged key never shows nonsense. A count beyond what a counter holds
  // reads as the largest one, and a negative count as none: the other counts of the row are
  // kept, and so are the games the large one stands for, as far as a counter can.
  static std::string Format(const ResultCounts& counts);
  static ResultCounts Parse(std::string_view text);

 private:
  std::array<ResultCounts, StatisticsRowCount> rows_{};
};
