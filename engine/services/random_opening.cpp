// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/random_opening.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/core/search_state.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_thread.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/reports.h"

namespace {

// Wins and losses within the first few plies are no opening.
constexpr int TooSoon = 990;
constexpr int WonOpening = 800;

struct Ply {
  int column, slot;
};

// The random plies on the shared position, from the quiet new game the caller has made.
std::vector<Ply> PlayRandomPlies(int plies) {
  std::vector<Ply> moves;
  int side = MainEngine.ColourToMove();
  for (int column = 1; column <= 7; ++column) MainEngine.FreeCells[column] = 6;
  while (static_cast<int>(moves.size()) < plies) {
    // Column 7 is the last entry of the root order, so it is never drawn.
    const int column = MainEngine.MoveOrder[1][MainEngine.NextRandom() % 6] + 1;
    const int slot = MainEngine.FreeCells[column];
    if (slot == 0 || MainEngine.CompletesFour(column, slot, side)) continue;
    MainEngine.UpdateHashKeys(column, slot, side);
    MainEngine.Cell(column, slot) = side;
    MainEngine.FreeCells[column] = slot - 1;
    MainEngine.SideToMove = !MainEngine.SideToMove;
    ++MainEngine.MoveCount;
    moves.push_back({column, slot});
    side = -side;
  }
  return moves;
}

ColumnValues EvaluateAttempt(const EngineOptions& options) {
  MainEngine.UseBook = true;
  MainEngine.StopSearch = 0;
  const ColumnValues values = EvaluateAll(false, options);
  MainEngine.StopSearch = 1;
  return values;
}

}  // namespace

bool MeetsWanted(int value, int32_t wanted) {
  if (std::abs(value) >= TooSoon) return false;
  return ((wanted & RandomWantsWin) && value >= WonOpening) || ((wanted & RandomWantsLoss) && value <= -WonOpening) ||
         ((wanted & RandomWantsDraw) && value == 0);
}

std::optional<int> RandomOpening(int32_t count, int32_t wanted, const EngineOptions& options) {
  ReportBusyCursor();
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  if (!options.RandomSeedFixed) MainEngine.SeedRandom(static_cast<uint64_t>(seconds.count()));
  const bool savedUseBook = MainEngine.UseBook;

  std::vector<Ply> moves;
  int value = -NoValue;
  while (true) {
    ReportClearBoard();
    moves = PlayRandomPlies(count + 1);
    const ColumnValues values = EvaluateAttempt(options);
    value = values.Best();
    // The quiet new game sets StopSearch too, so the window's stop is told by its own flag;
    // a stop that came during the evaluation cut it short.
    const bool stopped = Flags.StopRequested.load(std::memory_order_relaxed) || values.cancelled;
    if (stopped) {
      // The attempt's discs are on the shared position but not in the record: a quiet new
      // game puts the two together again.
      ReportClearBoard();
      MainEngine.UseBook = savedUseBook;
      ReportIdleCursor();
      return std::nullopt;
    }
    if (MeetsWanted(value, wanted)) break;
  }

  ReportClearBoard();
  for (const Ply& ply : moves) {
    ReportMove(ply.column, ply.slot);
  }
  MainEngine.UseBook = savedUseBook;
  ReportIdleCursor();
  ReportSideStatus(MessageText("_fertig"));
  return value;
}
