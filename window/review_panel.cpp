// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/review_panel.h"

#include <QAbstractButton>
#include <QAction>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/services/engine_thread.h"
#include "engine/services/game_review.h"
#include "engine/services/main_engine.h"
#include "window/game_controller.h"
#include "window/review_list.h"

ReviewPanel::ReviewPanel(ReviewList* list, QAction* entry, QAbstractButton* button, const QWidget* playPanel,
                         GameController& controller, ReviewHost& host)
    : list_(list), playPanel_(playPanel), controller_(controller), host_(host) {
  connect(entry, &QAction::triggered, this, [this] { StartReview(); });
  connect(button, &QAbstractButton::clicked, this, [this] { StartReview(); });
  connect(list, &ReviewList::moveChosen, this, [this](int ply) { ReviewMoveChosen(ply); });
}

void ReviewPanel::StartReview() {
  host_.RestoreKeyFocus();
  controller_.StopAndWaitEngine();
  list_->Clear();
  controller_.StartEngine(EngineCommandCode::ReviewGame);
}

void ReviewPanel::ShowReview(const GameReview& result) {
  if (list_->isHidden()) {
    list_->show();
    host_.FitClientTo(list_);
  }
  list_->ShowReview(result);
}

void ReviewPanel::HideReview() {
  list_->Clear();
  if (list_->isHidden()) return;
  list_->hide();
  host_.FitClientTo(playPanel_);
}

// The rows stand for the reviewed game; once the record holds another game (a move played
// after a take back cuts the old moves off), a click has no position to show.
void ReviewPanel::ReviewMoveChosen(int ply) {
  const std::string& moves = list_->ReviewedMoves();
  if (ply < 1 || ply > static_cast<int>(moves.size())) return;
  if (MainEngine.MoveRecordLength() < static_cast<int>(moves.size())) return;
  for (size_t k = 0; k < moves.size(); ++k)
    if (MainEngine.MoveRecord[k].column != moves[k] - '0') return;
  const int target = ply - 1;
  while (MainEngine.MoveCount > target) {
    const int before = MainEngine.MoveCount;
    host_.TakeBack();
    if (MainEngine.MoveCount == before) return;  // "Zug zurück" is disabled now
  }
  while (MainEngine.MoveCount < target) {
    const int before = MainEngine.MoveCount;
    host_.ReplayNextMove();
    if (MainEngine.MoveCount == before) return;
  }
}
