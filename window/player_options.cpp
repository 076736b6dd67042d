// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/player_options.h"

#include <QDir>

#include "engine/core/position.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/services/status_text.h"
#include "engine/services/strength_level.h"
#include "window/board_view.h"
#include "window/controller_view.h"
#include "window/game_controller.h"
#include "window/menus.h"
#include "window/sound_player.h"
#include "window/statistics_dialog.h"

// Ties the menu entries for animation, sound, giving up and statistics to their actions and
// reports the course of each game to results_. NewGame, DiscPlaced and SetupChanged pass on the
// current setup together with whether the game is already under way; GameEnded and GiveUp deliver
// the outcome and then refresh the statistics dialog if it exists. The member sounds_ must stay
// declared before results_, whose constructor dereferences it.
PlayerOptions::PlayerOptions(const MainMenus& menus, BoardView& board, GameController& controller, ControllerView& view,
                             GameStatistics& statistics, QWidget* window)
    : menus_(menus),
      board_(board),
      controller_(controller),
      view_(view),
      statistics_(statistics),
      window_(window),
      sounds_(new SoundPlayer(window)),
      results_(statistics, *sounds_) {
  connect(menus.miAnimation, &QAction::toggled, this, [this](bool on) { SetAnimation(on); });
  connect(menus.miSound, &QAction::toggled, this, [this](bool on) { SetSound(on); });
  connect(menus.miGiveUp, &QAction::triggered, this, [this] { GiveUp(); });
  connect(menus.miStatistics, &QAction::triggered, this, [this] { ShowStatistics(); });
  // The group tells before the strength menu has set the level: the entry names it.
  connect(menus.strengths, &QActionGroup::triggered, this,
          [this](QAction* entry) { SetupChanged(entry->data().toInt()); });
}

// Level 0 stands for "none being chosen" and falls back to the stored playing strength.
GameSetup PlayerOptions::CurrentSetup(int level) const {
  return {controller_.Mode(), view_.NetworkModeOn(),
          level != 0 ? level : static_cast<int>(Options.PlayingStrength)};
}

void PlayerOptions::NewGame() {
  results_.NewGame();
  results_.Observe(CurrentSetup(), false);
}

// The count includes the new disc: at the first it is 1 and the flag is still false, from the
// second on it is true.
void PlayerOptions::DiscPlaced() {
  // Up to the first disc the strength or the opponent may still be chosen (the settings, the
  // chooser): the game begins with what is set then.
  results_.Observe(CurrentSetup(), MainEngine.MoveCount > 1);
  results_.DiscPlaced();
}

// No disc is being placed here, so a count of 1 already means a game under way, unlike in
// DiscPlaced.
void PlayerOptions::SetupChanged(int level) { results_.Observe(CurrentSetup(level), MainEngine.MoveCount > 0); }

void PlayerOptions::SetAnimation(bool on) {
  // Changing the check mark emits toggled, which calls this method again; mark and value then
  // agree, so the nesting ends after one level.
  if (menus_.miAnimation->isChecked() != on) menus_.miAnimation->setChecked(on);
  board_.Fall()->SetEnabled(on);
}

void PlayerOptions::SetSound(bool on) {
  if (menus_.miSound->isChecked() != on) menus_.miSound->setChecked(on);
  sounds_->SetFolder(QDir(QString::fromStdString(ProgramFolder)).filePath("sounds"));
  sounds_->SetEnabled(on);
}

void PlayerOptions::GiveUp() {
  view_.RestoreKeyFocus();
  // The engine is stopped before the game state is read, so a running computation cannot change it
  // between the test and the count.
  controller_.StopAndWaitEngine();
  const bool over = MainEngine.GameOver || MainEngine.MoveCount >= MaxMoves || board_.BlinkRunning();
  // When results_ refuses, the method returns before GameOver, the status texts or the statistics
  // are touched.
  if (!results_.GiveUp(controller_.Mode(), view_.NetworkModeOn(), static_cast<int>(Options.PlayingStrength),
                       over))
    return;
  // The board takes no further disc, as after a four, until a new game.
  MainEngine.GameOver = true;
  board_.RefreshOverlay();
  view_.ClearSearchInfo();
  SetStatusText2("");
  SetStatusText(MessageText("_gaveup"));
  RefreshStatistics();
  // Runs last, so the callback finds GameOver set and the statistics refreshed.
  if (gaveUp) gaveUp();
}

void PlayerOptions::GameEnded(char result) {
  results_.GameEnded(result, controller_.Mode(), view_.NetworkModeOn(),
                     static_cast<int>(Options.PlayingStrength));
  RefreshStatistics();
}

void PlayerOptions::ShowStatistics() {
  view_.RestoreKeyFocus();
  if (!dialog_) {
    dialog_ = new StatisticsDialog(statistics_, window_);
    // Must follow the assignment, because ApplyTexts returns at once while dialog_ is null.
    ApplyTexts();
  }
  dialog_->Refresh();
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void PlayerOptions::RefreshStatistics() {
  // Without a dialog nothing is lost: ShowStatistics refreshes at every showing.
  if (dialog_) dialog_->Refresh();
}

void PlayerOptions::ApplyTexts() {
  // A language switch before the first showing needs no work, as ShowStatistics applies the
  // current texts when it makes the dialog.
  if (!dialog_) return;
  QStringList levels;
  // Strips the mnemonic marks from a copy of the text, so the menu entries keep their keyboard
  // shortcuts.
  for (QAction* level : menus_.miLevels) levels << level->text().remove('&');
  dialog_->ApplyTexts(levels);
}
