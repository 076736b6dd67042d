// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The playing strength: the menu "Spielstärke" and the window's caption, which names a level
// below the master.
#pragma once

#include <QAction>
#include <QObject>
#include <array>

class StrengthMenu : public QObject {
  Q_OBJECT

 public:
  // `levels` are the menu's five entries, beginner to master (data 1..5).
  StrengthMenu(const std::array<QAction*, 5>& levels, QWidget* window);

  // Checks the level's entry, sets the engine's strength and names it in the caption.
  void SetStrength(int level);
  // The caption in the entries' current language.
  void UpdateCaption();

 signals:
  void strengthChanged();

 private:
  std::array<QAction*, 5> levels_;
  QWidget* window_;
};
