// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The playing strength of the main window: the menu "Spielstärke" and the caption that
// names a level below the master.
#include "engine/services/engine_options.h"
#include "window/main_window.h"
#include "engine/services/strength_level.h"
#include "korbalt_version.h"

void Tmainform::SetStrength(int level) {
  const StrengthLevel strength = StrengthLevelFromNumber(level);
  // The engine reads the level when a computation starts; the options are locked meanwhile.
  Options.PlayingStrength = strength;
  menus.miLevels[static_cast<int>(strength) - 1]->setChecked(true);
  UpdateCaption();
}

void Tmainform::UpdateCaption() {
  QString caption = QString(WindowDefaults::Caption) + KorbaltVersion;
  const StrengthLevel strength = Options.PlayingStrength;
  if (strength != StrengthLevel::Master)
    caption += " - " + QString(menus.miLevels[static_cast<int>(strength) - 1]->text()).remove('&');
  setWindowTitle(caption);
}
