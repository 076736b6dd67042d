// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/game_statistics.h"

#include <charconv>
#include <limits>

void GameStatistics::Add(StatisticsRow row, GameOutcome outcome) {
  ResultCounts& counts = rows_[static_cast<int>(row)];
  int& count = outcome == GameOutcome::Won ? counts.won : outcome == GameOutcome::Drawn ? counts.drawn : counts.lost;
  if (count < std::numeric_limits<int>::max()) ++count;
}

StatisticsRow GameStatistics::LevelRow(int level) {
  if (level < 1 || level > 5) level = 5;
  return static_cast<StatisticsRow>(level - 1);
}

std::string GameStatistics::Format(const ResultCounts& counts) {
  return std::to_string(counts.won) + ' ' + std::to_string(counts.drawn) + ' ' + std::to_string(counts.lost);
}

ResultCounts GameStatistics::Parse(std::string_view text) {
  int values[3] = {0, 0, 0};
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (int& value : values) {
    while (at < end && *at == ' ') ++at;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || next == at || value < 0) return {};
    at = next;
  }
  while (at < end && *at == ' ') ++at;
  if (at != end) return {};
  return {values[0], values[1], values[2]};
}
