// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_record.h"

#include <algorithm>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/status_text.h"

void ResetGameState() {
  MainEngine.ResetPosition();
  MainEngine.ClearMoveRecordFrom(0);
  MainEngine.ResetSearchTables();
}

int DropSlot(int column) {
  for (int slot = 6; slot >= 1; --slot)
    if (MainEngine.Cell(column, slot) == Empty) return slot;
  return 0;
}

void GameRecord::AddWinningCell(int column, int slot) {
  const std::string code{static_cast<char>('0' + column), static_cast<char>('0' + slot)};
  const auto at = std::lower_bound(winningCells_.begin(), winningCells_.end(), code);
  if (at == winningCells_.end() || *at != code) winningCells_.insert(at, code);
}

bool GameRecord::FindWinningCells(int colour) {
  winningCells_.clear();
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 1; slot <= 6; ++slot) {
      if (MainEngine.Cell(column, slot) != colour) continue;
      if (MainEngine.CompletesFourSideways(column, slot, colour)) AddWinningCell(column, slot);
      // The border below slot 6 reads empty, so the vertical test needs no bounds check.
      if (MainEngine.Cell(column, slot + 1) == colour && MainEngine.Cell(column, slot + 2) == colour &&
          MainEngine.Cell(column, slot + 3) == colour) {
        for (int k = 0; k < 4; ++k) AddWinningCell(column, slot + k);
      }
    }
  }
  return !winningCells_.empty();
}

// The step order matters: the view, the autosave line and the engine's match loop all
// observe it.
int GameRecord::ApplyMove(int column) {
  view_.RestoreKeyFocus();
  MainEngine.StopSearch = 1;  // even when the move is refused: a running search must end
  const int colour = MainEngine.ColourToMove();
  const int slot = MainEngine.PlayDisc(column);
  if (slot == 0) return 0;

  view_.ShowCell(column, slot, colour);
  view_.MarkLastMove(column, slot, MarkMode::NewMove);
  view_.SetBlinkPicture(colour);
  view_.ShowSideToMove(-colour);

  if (MainEngine.GameOver) {
    FindWinningCells(colour);
    view_.StartWinBlink();
    view_.ClearSearchInfo();
    SetStatusText2("");
    SetStatusText(MessageText(colour == Yellow ? "_yellow" : "_red") + " " + MessageText("_gewinnt"));
    view_.AppendAutosave(colour == Yellow ? '+' : '-');
  } else if (MainEngine.MoveCount == MaxMoves) {
    // A draw leaves GameOver clear: the full board refuses further discs by itself.
    SetStatusText(MessageText("_draw"));
    view_.AppendAutosave('=');
  }

  if (view_.IsEngineMatchMode()) MainEngine.StopSearch = 0;  // the engine's match loop goes on
  return slot;
}

void GameRecord::TakeBack() {
  view_.StopAndWaitEngine();
  view_.RestoreKeyFocus();
  const MoveRecordEntry move = MainEngine.TakeBackLastDisc();  // stays as the RedoTail's first entry
  if (IsEmptyEntry(move)) return;
  view_.ShowCell(move.column, move.slot, Empty);

  if (MainEngine.MoveCount > 0) {
    const MoveRecordEntry& previous = MainEngine.MoveRecord[MainEngine.MoveCount - 1];
    view_.MarkLastMove(previous.column, previous.slot, MarkMode::TakeBack);
  } else {
    view_.ClearLastMove();
  }

  view_.ShowSideToMove(MainEngine.ColourToMove());
  SetStatusText(MessageText("_moveback"));
  view_.ClearSearchInfo();
  SetStatusText2("");
  view_.SendIfNetworkGame("B", !view_.RemoteToMove());
}

void GameRecord::ReplayNextMove() {
  view_.StopAndWaitEngine();
  view_.RestoreKeyFocus();
  // A won position never has a RedoTail (ApplyMove records nothing after a four); the
  // GameOver test keeps the keys intact should one ever appear, since ApplyMove would
  // refuse the disc after its key update.
  if (MainEngine.MoveCount >= MaxMoves || MainEngine.GameOver ||
      IsEmptyEntry(MainEngine.MoveRecord[MainEngine.MoveCount]))
    return;

  view_.ClearSearchInfo();
  SetStatusText2("");
  // Cleared first: a replayed move that ends the game leaves its result in the status bar.
  SetStatusText("");
  ApplyMove(MainEngine.MoveRecord[MainEngine.MoveCount].column);  // the same move again: the tail stays
  view_.SendIfNetworkGame("V", !view_.RemoteToMove());
}

void GameRecord::StepThrough(RecordAction action) {
  for (int step = 0; step < MaxMoves; ++step) {
    if (view_.IsActionEnabled(action)) {
      if (action == RecordAction::Forward)
        ReplayNextMove();
      else
        TakeBack();
    }
    view_.ProcessEvents();
  }
}
