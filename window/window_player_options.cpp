// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What players expect beside the game itself: falling discs, sounds, the statistics of won,
// drawn and lost games, and giving up a game against the engine.
#include <QDir>

#include "window/main_window.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/core/position.h"
#include "engine/services/status_text.h"
#include "engine/services/strength_level.h"

void Tmainform::ConnectPlayerOptions() {
  connect(menus.miAnimation, &QAction::toggled, this, [this](bool on) { SetAnimation(on); });
  connect(menus.miSound, &QAction::toggled, this, [this](bool on) { SetSound(on); });
  connect(menus.miGiveUp, &QAction::triggered, this, [this] { GiveUp(); });
  connect(menus.miStatistics, &QAction::triggered, this, [this] { ShowStatistics(); });
}

void Tmainform::SetAnimation(bool on) {
  if (menus.miAnimation->isChecked() != on) menus.miAnimation->setChecked(on);
  board->Fall()->SetEnabled(on);
}

void Tmainform::SetSound(bool on) {
  if (menus.miSound->isChecked() != on) menus.miSound->setChecked(on);
  sounds->SetFolder(QDir(QString::fromStdString(ProgramFolder)).filePath("sounds"));
  sounds->SetEnabled(on);
}

void Tmainform::GiveUp() {
  RestoreKeyFocus();
  StopAndWaitEngine();
  const bool over = GameOver || MoveCount >= 42 || board->BlinkRunning();
  if (!results->GiveUp(controller.Mode(), NetworkModeOn(), static_cast<int>(PlayingStrength.load()), over)) return;
  // The board takes no further disc, as after a four, until a new game.
  GameOver = true;
  board->RefreshOverlay();
  ClearSearchInfo();
  SetStatusText2("");
  SetStatusText(MessageText("_gaveup"));
  RefreshStatistics();
}

void Tmainform::ShowStatistics() {
  RestoreKeyFocus();
  if (!dlgStatistics) {
    dlgStatistics = new StatisticsDialog(storedSettings.statistics, this);
    ApplyPlayerTexts();
  }
  dlgStatistics->Refresh();
  dlgStatistics->show();
  dlgStatistics->raise();
  dlgStatistics->activateWindow();
}

void Tmainform::RefreshStatistics() {
  if (dlgStatistics) dlgStatistics->Refresh();
}

void Tmainform::ApplyPlayerTexts() {
  frmRandomMoves->ApplyTexts();
  if (!dlgStatistics) return;
  QStringList levels;
  for (QAction* level : menus.miLevels) levels << level->text().remove('&');
  dlgStatistics->ApplyTexts(levels);
}
