// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/strength_level.h"

#include <random>

#include "engine/core/position.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"

namespace {

// Used on the engine thread only.
std::mt19937& Dice() {
  // Seeded once, on the first call; later calls continue the same sequence.
  static std::mt19937 dice{std::random_device{}()};
  return dice;
}

// A disc there lets the opponent complete four in the cell above it.
bool OpensFourAbove(int column, int colour) {
  // The free-cell count is also the slot where the disc lands, so slot - 1 is the cell above. At
  // slot 1 the disc fills the column and nothing can be played on top.
  const int slot = MainEngine.CountFreeCells(column);
  return slot > 1 && MainEngine.CompletesFour(column, slot - 1, -colour);
}

}  // namespace

StrengthLimits LimitsOf(StrengthLevel level) {
  switch (level) {
    case StrengthLevel::Beginner:
      return {3, false, 35};
    case StrengthLevel::Casual:
      return {5, false, 15};
    case StrengthLevel::Club:
      return {8, false, 5};
    case StrengthLevel::Expert:
      return {12, false, 0};
    case StrengthLevel::Master:
      break;
  }
  // Master and any value outside the enum get the defaults: no depth limit, books on, no weaker
  // moves.
  return {};
}

StrengthLevel StrengthLevelFromNumber(int number) {
  return number >= 1 && number <= StrengthLevelCount ? static_cast<StrengthLevel>(number) : StrengthLevel::Master;
}

// The search's switch is saved before the early return, so the destructor has a valid value at
// full strength too. Only that switch is restored; the changes to the options stay.
StrengthScope::StrengthScope(EngineOptions& options) : useBook_(MainEngine.UseBook) {
  if (LimitsOf(options.PlayingStrength).useKnowledge) return;
  MainEngine.UseBook = false;
  options.UsePerfectBook = false;
  options.UseUserBook = false;
}

StrengthScope::~StrengthScope() { MainEngine.UseBook = useBook_; }

bool StrengthDepthReached(uint32_t depth, StrengthLevel level) {
  // The deepening goes on by one or two plies, so the next iteration could pass the limit.
  const uint32_t limit = LimitsOf(level).maxDepth;
  // With Beginner's limit of 3 this is true from depth 2 on, since 2 + 1 reaches 3. A limit of 0
  // never stops the deepening.
  return limit != 0 && depth + 1 >= limit;
}

void ChooseColumnForStrength(int& best, int& value, StrengthLevel level) {
  const int percent = LimitsOf(level).weakerPercent;
  if (percent == 0 || best < 1 || best > 7) return;
  // The draw is 0..99, so at 15 percent the values 0..14 go on to another column and the rest keep
  // the best one.
  if (std::uniform_int_distribution<int>(0, 99)(Dice()) >= percent) return;
  const int colour = MainEngine.ColourToMove();
  int candidates[7];
  int count = 0;
  for (int column = 1; column <= 7; ++column)
    if (column != best && MainEngine.CountFreeCells(column) != 0 && !OpensFourAbove(column, colour))
      candidates[count++] = column;
  // With no acceptable alternative, the best column and its value stay as they were.
  if (count == 0) return;
  best = candidates[std::uniform_int_distribution<int>(0, count - 1)(Dice())];
  value = 0;
}
