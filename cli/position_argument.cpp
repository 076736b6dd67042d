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
  NullGameView view;
  GameRecord record(view);
  const std::string_view digits = MovesDigits(moves);
  std::string error;
  for (size_t i = 0; i < digits.size() && error.empty(); ++i) {
    const std::string move = std::to_string(i + 1);
    const char digit = digits[i];
    if (digit < '1' || digit > '7') {
      error = Say("'{}' is not a column 1 to 7 (move {})", {std::string(1, digit), move});
      break;
    }
    if (MainEngine.GameOver) {
      error = Say("the game was already won by four in a row (move {})", {move});
      break;
    }
    const int column = digit - '0';
    const int slot = DropSlot(column);
    if (slot == 0) {
      error = Say("column {} is full (move {})", {std::string(1, digit), move});
      break;
    }
    record.ApplyMove(column);
  }
  MainEngine.StopSearch = 0;
  if (!error.empty()) ResetGameState();
  return error;
}
