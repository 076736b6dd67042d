// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/random_opening_action.h"

#include <chrono>

#include "engine/core/position.h"
#include "engine/services/engine_flags.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"
#include "window/opening_ply.h"
#include "window/random_moves_dialog.h"

RandomOpening::RandomOpening(RandomOpeningHost& host, GameRecord& game, TfrmRandomMoves& dialog)
    : host_(host), game_(game), dialog_(dialog), random_(std::random_device{}()) {
  showDialog_ = [this] { return dialog_.exec() == QDialog::Accepted; };
}

namespace {

// A menu caption marks its access key with "&" ("&&" is a literal one); a title shows none.
QString WithoutAccessKey(const QString& caption) {
  QString title;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    title += caption[i];
  }
  return title;
}

}  // namespace

void RandomOpening::AskAndStart(const QString& caption) {
  dialog_.setWindowTitle(WithoutAccessKey(caption));
  if (!showDialog_()) return;

  // Set before the new game, so that it starts no engine computation.
  Flags.RandomOpeningRunning = 1;
  host_.NewGameFull();

  const auto ticks =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  random_.discard(static_cast<unsigned long long>(ticks.count() % 32));

  const int count = dialog_.ChosenCount();
  const int wanted = dialog_.RandomWanted();
  if (count >= 1) {
    host_.StartRandomOpening(count, wanted);
  } else {
    const int column = PickSinglePly(wanted, [this] { return static_cast<unsigned>(random_()); });
    if (column != 0) {
      game_.ApplyMove(column);
    }
  }
  // With more plies the engine is still at work; its moves arrive by report.
  Flags.RandomOpeningRunning = 0;
}
