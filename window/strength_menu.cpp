// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/strength_menu.h"

#include <QWidget>

#include "engine/services/engine_options.h"
#include "engine/services/strength_level.h"
#include "korbalt_version.h"
#include "window/window_defaults.h"

// Keeps the checked menu entry, the engine option and the window's caption on one playing
// strength. A chosen entry passes its number to SetStrength, which updates all three before it
// emits strengthChanged.
StrengthMenu::StrengthMenu(const std::array<QAction*, 5>& levels, QWidget* window) : levels_(levels), window_(window) {
  for (QAction* level : levels_)
    connect(level, &QAction::triggered, this, [this, level] { SetStrength(level->data().toInt()); });
}

void StrengthMenu::SetStrength(int level) {
  const StrengthLevel strength = StrengthLevelFromNumber(level);
  // The engine reads the level when a computation starts; the options are locked meanwhile.
  Options.PlayingStrength = strength;
  // Level 1 sits at index 0. setChecked does not fire triggered, so SetStrength is not entered
  // again.
  levels_[static_cast<int>(strength) - 1]->setChecked(true);
  UpdateCaption();
  emit strengthChanged();
}

void StrengthMenu::UpdateCaption() {
  QString caption = QString(WindowDefaults::Caption) + KorbaltVersion;
  const StrengthLevel strength = Options.PlayingStrength;
  // The ampersand marks a menu shortcut and would show up literally in the title.
  if (strength != StrengthLevel::Master)
    caption += " - " + QString(levels_[static_cast<int>(strength) - 1]->text()).remove('&');
  window_->setWindowTitle(caption);
}
