// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/game_statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

void GameStatistics::Add(StatisticsRow row, GameOutcome outcome) {
  // The row is used as an index unchecked, so StatisticsRow::Count must not be passed: it lies one
  // past the array.
  ResultCounts& counts = rows_[static_cast<int>(row)];
  int& count = outcome == GameOutcome::Won ? counts.won : outcome == GameOutcome::Drawn ? counts.drawn : counts.lost;
  // A full counter stays at its maximum, as one more would be signed overflow.
  if (count < std::numeric_limits<int>::max()) ++count;
}

StatisticsRow GameStatistics::LevelRow(int level) {
  if (level < 1 || level > 5) level = 5;
  // Needs Level1 to Level5 to stay the first enumerators, in order: level 3 gives 2, which is
  // Level3.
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
    const bool negative = at < end && *at == '-';
    if (negative) ++at;
    const char* const digits = at;
    int64_t count = 0;
    // Capping after each digit keeps the next product within int64_t, however many digits follow,
    // and the loop still consumes them all.
    for (; at < end && *at >= '0' && *at <= '9'; ++at)
      count = std::min<int64_t>(count * 10 + (*at - '0'), std::numeric_limits<int>::max());
    // "3 1" ends here at the third value, as does a lone minus sign.
    if (at == digits) return {};
    value = negative ? 0 : static_cast<int>(count);
  }
  while (at < end && *at == ' ') ++at;
  // Anything after the third number discards the whole row: "1 2 3 4" gives zeros, not 1, 2, 3.
  if (at != end) return {};
  return {values[0], values[1], values[2]};
}
