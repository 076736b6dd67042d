// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool's position parsing: the MOVES argument and the lines of standard
// input. A game it accepts is played legally move for move; one it refuses leaves the empty
// board and says why.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/position_argument.h"
#include "cli/position_lines.h"
#include "engine/services/main_engine.h"
#include "fuzz/game_check.h"

using fuzz::Require;

namespace {

void RequireSetUp(std::string_view moves) {
  const std::string error = SetUpPosition(moves);
  if (!error.empty()) {
    Require(MainEngine.MoveCount == 0 && MainEngine.MoveRecordLength() == 0, "a refused game left moves behind");
    return;
  }
  const std::string_view digits = MovesDigits(moves);
  Require(MainEngine.MoveCount == digits.size(), "an accepted game with another number of moves");
  for (size_t i = 0; i < digits.size(); ++i)
    Require(MainEngine.MoveRecord[i].column == digits[i] - '0', "an accepted game with other moves");
  fuzz::RequireConsistentGame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  RequireSetUp(text);
  std::istringstream in(text);
  ForEachPosition(
      {}, in,
      [&](const std::string& moves) {
        Require(!moves.empty() && moves.find_first_of(" \t\n\r\v\f") == std::string::npos && moves[0] != '#',
                "a position word that is blank, spaced or a comment");
        Require(moves.size() <= MaxPositionLineBytes, "a position word longer than a line may be");
        RequireSetUp(moves);
      },
      [&](const std::string& shown, const std::string&) {
        Require(shown.size() <= 32, "an over-long line shown in full");
      });
  return 0;
}
