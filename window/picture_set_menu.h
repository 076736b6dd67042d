// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's picture sets: loading a set's five pictures, the set menu, choosing a set, and
// the separator lines between the cells.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "settings/settings_store.h"

class BoardView;
class QAction;
struct MainMenus;

class PictureSetMenu : public QObject {
 public:
  // `settingsStore` names the program's settings, where each set keeps its separator.
  PictureSetMenu(const MainMenus& menus, BoardView& board, std::function<SettingsStore()> settingsStore);

  // The set of PictureFolder onto the board; false (and the board unchanged) when it cannot
  // be read.
  bool LoadPictureSet();
  // One checkable entry per set found, "SetN", the current one checked.
  void BuildSetMenu(const std::vector<PictureSetEntry>& sets);
  void ChoosePictureSet(QAction* entry);
  void ApplySeparator();  // lays out the cells for the check mark of "&Trennzeichen"

  std::string CurrentSetName = "Set1";
  std::string PictureFolder = "images/set1/";

 private:
  const MainMenus& menus_;
  BoardView& board_;
  std::function<SettingsStore()> settingsStore_;
};
