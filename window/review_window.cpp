// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the game review: starting it, the list beside the board that
// widens the window while it is shown, and walking the record to a chosen move.
#include <algorithm>

#include "engine/services/engine_thread.h"
#include "engine/services/game_review.h"
#include "window/main_window.h"
#include "engine/core/move_record.h"
#include "engine/core/position.h"

void Tmainform::StartReview() {
  RestoreKeyFocus();
  StopAndWaitEngine();
  review->Clear();
  controller.StartEngine(CmdReviewGame);
}

void Tmainform::ShowReview(const GameReview& result) {
  if (review->isHidden()) {
    review->show();
    SetClientWidth(DesignWidthTo(review));
  }
  review->ShowReview(result);
}

void Tmainform::HideReview() {
  if (review == nullptr) return;
  review->Clear();
  if (review->isHidden()) return;
  review->hide();
  SetClientWidth(DesignWidthTo(pnlNormalPlay));
}

// The rows stand for the reviewed game; once the record holds another game (a move played
// after a take back cuts the old moves off), a click has no position to show.
void Tmainform::ReviewMoveChosen(int ply) {
  const std::string& moves = review->ReviewedMoves();
  if (ply < 1 || ply > static_cast<int>(moves.size())) return;
  if (MoveRecordLength() < static_cast<int>(moves.size())) return;
  for (size_t k = 0; k < moves.size(); ++k)
    if (MoveRecord[k].column != moves[k] - '0') return;
  const int target = ply - 1;
  while (MoveCount > target) {
    const int before = MoveCount;
    TakeBack();
    if (MoveCount == before) return;  // "Zug zurück" is disabled now
  }
  while (MoveCount < target) {
    const int before = MoveCount;
    ReplayNextMove();
    if (MoveCount == before) return;
  }
}
