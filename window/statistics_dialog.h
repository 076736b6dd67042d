// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistik": the won, drawn and lost games of every row of the statistics in a small
// table, a note on how games are counted, and a button that resets them all once the user
// has confirmed it.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

#include "settings/game_statistics.h"

class QLabel;
class QPushButton;
class QTableWidget;

class StatisticsDialog : public QDialog {
  Q_OBJECT
 public:
  // `statistics` stays the window's: the dialog shows it and resets it.
  StatisticsDialog(GameStatistics& statistics, QWidget* parent);

  // The texts of the current language; `levelNames` names the five strength levels.
  void ApplyTexts(const QStringList& levelNames);
  // Fills the table from the statistics.
  void Refresh();

  QTableWidget* table() const { return table_; }
  QPushButton* resetButton() const { return btnReset_; }
  QPushButton* closeButton() const { return btnClose_; }
  QLabel* note() const { return lblNote_; }
  // Asked before a reset; yes resets. A message box unless the tests put a stand-in here.
  std::function<bool(QWidget* dialog)> confirmReset;

 signals:
  void statisticsReset();

 private:
  GameStatistics& statistics_;
  QTableWidget* table_;
  QPushButton* btnReset_;
  QPushButton* btnClose_;
  QLabel* lblNote_;
};
