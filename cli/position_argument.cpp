// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/position_argument.h"

#include "cli/console_language.h"
#include "cli/json_text.h"
#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"

std::string_view MovesDigits(std::string_view moves) { return moves == "-" ? std::string_view{} : moves; }

std::string SetUpPosition(std::string_view moves) {
  ResetGameState();
  const std::string_view digits = MovesDigits(moves);
  std::string error;
  // The discs go straight into the position: the game record's showing and telling is for
  // a window, and a file of positions is set up line after line.
  for (size_t i = 0; i < digits.size(); ++i) {
    const char digit = digits[i];
    if (digit < '1' || digit > '7') {
      error = Say("'{}' is not a column 1 to 7 (move {})", {std::string(1, digit), std::to_string(i + 1)});
      break;
    }
    if (MainEngine.GameOver) {
      error = Say("the game was already won by four in a row (move {})", {std::to_string(i + 1)});
      break;
    }
    if (MainEngine.PlayDisc(digit - '0') == 0) {
      error = Say("column {} is full (move {})", {std::string(1, digit), std::to_string(i + 1)});
      break;
    }
  }
  MainEngine.StopSearch = 0;
  if (!error.empty()) ResetGameState();
  return error;
}
