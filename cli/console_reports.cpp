#include "console_reports.h"

#include "position.h"
#include "transposition_table.h"

void ConsoleReports::Move(int column, int slot) {
  const int mover = ColourToMove();
  record_.ApplyMove(column, slot);
  moves += static_cast<char>('0' + column);
  if (GameOver) {
    if (onGameEnd) onGameEnd(moves, mover == Yellow ? '+' : '-');
  } else if (MoveCount == MaxMoves) {
    if (onGameEnd) onGameEnd(moves, '=');
  }
}

// Both forms of the window's new game stop the engine; the match loop clears the flag again.
void ConsoleReports::NewGame() {
  ResetGameState();
  moves.clear();
  StopSearch = 1;
}

void ConsoleReports::ClearBoard() {
  NewGame();
  ClearTranspositionTable(false);
}
