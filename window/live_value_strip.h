// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The strip above the board's columns on which the live analysis board shows the exact value
// of each move: "+ (23)" wins with the four completed on the 23rd disc, "=" draws, "- (12)"
// loses with the opponent's four on the 12th disc; or the exact score itself. A full column
// shows nothing, one whose value is still being computed a faint "…".
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

// What a column whose move has the exact score `score` shows, in the position with `discs`
// discs: the win, draw or loss with its disc number, or with `exactScore` the score as
// korbalt-cli score prints it.
QString LiveValueText(int score, int discs, bool exactScore);

class LiveValueStrip : public QWidget {
  Q_OBJECT
 public:
  static constexpr int DesignHeight = 20;  // at the board's design cell size of 50 pixels

  explicit LiveValueStrip(QWidget* parent);

  // A new position: the columns of `open` (bit c for column c, 0..6) wait for their values.
  void StartPosition(unsigned open, int discs);
  void SetValue(int column, int score);
  void SetExactScores(bool on);
  // What column 0..6 shows now ("" for nothing).
  QString Text(int column) const;
  bool Final() const;  // every open column has its value

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  unsigned open_ = 0;
  int discs_ = 0;
  std::array<std::optional<int>, 7> scores_{};
  bool exactScores_ = false;
};
