// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Statistik": the won, drawn and lost games of every row of the statistics in a small
// table, with a button that resets them all.
#pragma once

#include <QDialog>
#include <QStringList>

#include "settings/game_statistics.h"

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

 signals:
  void statisticsReset();

 private:
  GameStatistics& statistics_;
  QTableWidget* table_;
  QPushButton* btnReset_;
  QPushButton* btnClose_;
};
