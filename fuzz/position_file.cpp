// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The position-file reader on any file: whatever it plays is a legal game whose record
// replays to the same board and keys; a file it loads is saved and loaded again to the very
// same game; the moves kept after a damaged byte are the file's first moves.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/services/main_engine.h"
#include "fuzz/game_check.h"
#include "game/game_record.h"
#include "game/position_file.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  NullGameView view;
  GameRecord game(view);
  ResetGameState();
  const PositionReadStatus status = ReplayPositionFile(bytes, game);
  Require(status != PositionReadStatus::Reading, "a replay that never ends");
  fuzz::RequireConsistentGame();

  const std::string saved = FormatPositionFile();
  Require(saved.size() == 1u + MainEngine.MoveCount, "a fresh game with a RedoTail");
  if (!bytes.empty())
    Require(bytes.substr(1, MainEngine.MoveCount) == std::string_view(saved).substr(1), "moves not from the file");
  if (IsReadError(status)) return 0;

  const Position loaded = MainEngine;
  ResetGameState();
  Require(ReplayPositionFile(saved, game) == PositionReadStatus::Loaded, "a saved game does not load");
  Require(fuzz::SameGame(MainEngine, loaded), "a saved game loads to another position");
  Require(std::memcmp(loaded.MoveRecord, MainEngine.MoveRecord, sizeof loaded.MoveRecord) == 0,
          "a saved game loads to another record");
  return 0;
}
