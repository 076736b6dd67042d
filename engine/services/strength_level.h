// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing strength: five levels from beginner to master. Master is the full engine and the
// default. The lower levels look fewer plies ahead, leave the books, the databases and the
// learned results aside, and now and then play another column than the one they found best,
// so that a casual player wins games and each level still beats the one below.
// The move computation reads the level from the options it was started with.
#pragma once

#include <atomic>
#include <cstdint>

enum class StrengthLevel : int { Beginner = 1, Casual = 2, Club = 3, Expert = 4, Master = 5 };

inline constexpr int StrengthLevelCount = 5;

struct StrengthLimits {
  uint32_t maxDepth = 0;     // deepest iteration; 0: no limit
  bool useKnowledge = true;  // books, databases and learned results
  int weakerPercent = 0;     // chance of playing another column than the best
};

StrengthLimits LimitsOf(StrengthLevel level);

// 1..5 to a level; anything else is master (an unknown stored value plays at full strength).
StrengthLevel StrengthLevelFromNumber(int number);

struct EngineOptions;

// For one move computation: switches the books and databases off for a lower level (in the
// computation's `options` and in the search's own switch) and restores the search's switch
// afterwards.
class StrengthScope {
 public:
  explicit StrengthScope(EngineOptions& options);
  ~StrengthScope();
  StrengthScope(const StrengthScope&) = delete;
  StrengthScope& operator=(const StrengthScope&) = delete;

 private:
  bool useBook_;
};

// Hooks of the move computation. True when the iteration at `depth` is the level's last:
// the next one (one or two plies deeper) could pass the level's depth.
bool StrengthDepthReached(uint32_t depth, StrengthLevel level);
// The column to play instead of `best` for the side to move: `best` itself, or now and then
// at a lower level another legal column that does not hand the opponent a four on top of it.
// `value` becomes 0 (nothing proven) when the column changes.
void ChooseColumnForStrength(int& best, int& value, StrengthLevel level);
