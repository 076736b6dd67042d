// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_reports.h"

#include "cli/command_progress.h"
#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/main_engine.h"

void ConsoleReports::Move(int column, int slot) {
  // Read before ApplyMove, since the result sign below needs the colour that made this move, not
  // the one to move next.
  const int mover = MainEngine.ColourToMove();
  record_.ApplyMove(column);
  moves += static_cast<char>('0' + column);
  // The win is tested before the full board, so a four completed by the last disc counts as won,
  // not drawn.
  if (MainEngine.GameOver) {
    if (onGameEnd) onGameEnd(moves, mover == Yellow ? '+' : '-');
  } else if (MainEngine.MoveCount == MaxMoves) {
    if (onGameEnd) onGameEnd(moves, '=');
  }
}

// Both forms of the window's new game stop the engine; the match loop clears the flag again.
void ConsoleReports::NewGame() {
  ResetGameState();
  moves.clear();
  MainEngine.StopSearch = 1;
}

void ConsoleReports::ClearBoard() {
  // Relaxed order is enough: the waiting thread only displays the number and reads no other data
  // on the strength of it.
  attempts.fetch_add(1, std::memory_order_relaxed);
  NewGame();
  MainEngine.ClearTranspositionTable();
}

void ConsoleReports::SearchInfo(const SearchInfoTexts& texts) {
  searchInfo = texts;
  for (const std::string& text : texts)
    if (const int reported = DepthInReport(text); reported > 0) depth.store(reported, std::memory_order_relaxed);
}

void ConsoleReports::Status(const std::string& text) {
  status = text;
  // Only a positive depth is stored, so other texts leave the last one showing.
  if (const int reported = DepthInReport(text); reported > 0) depth.store(reported, std::memory_order_relaxed);
}
