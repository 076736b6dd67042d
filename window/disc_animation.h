// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A disc falling into its cell. A strip over the disc's column, from the top row down to
// the landing cell, shows empty cells with the disc sliding down over them; the cells
// underneath already hold the position as it is, marker and all, and show again when the
// strip goes. The fall is only a picture: the position, the engine, the clock and the
// network never wait for it, and a new disc or a redraw ends a running fall at once.
#pragma once

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

class DiscAnimation : public QWidget {
  Q_OBJECT
 public:
  // The longest fall, from above the board into the bottom row; shorter falls take less,
  // as a dropped disc would.
  static constexpr int FullFallMs = 240;
  static constexpr int FastFullFallMs = 120;  // while the engine plays itself
  static constexpr int ShortestFallMs = 110;

  explicit DiscAnimation(QWidget* board);

  // Off: Drop does nothing and a running fall ends.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  void SetFast(bool fast) { fast_ = fast; }
  // Stretches every fall (1 is the normal speed); the tests slow it down to look at it.
  void SetSlowMotion(double factor) { slowMotion_ = factor; }
  int FallMs(int slot) const;

  // Drops `disc` into (column, slot). `cellSize` is the distance between cells, `edge` the
  // size of a cell picture, `origin` the top left of the column's top cell on the board.
  void Drop(int column, int slot, QPoint origin, int cellSize, int edge, const QPixmap& disc, const QPixmap& empty);
  // Ends a running fall: the landed disc shows.
  void Finish();
  bool Running() const { return animation_.state() == QAbstractAnimation::Running; }
  int Column() const { return column_; }
  int Slot() const { return slot_; }
  // How far the disc has fallen, 0 above the board to 1 in its cell.
  qreal Progress() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVariantAnimation animation_;
  bool enabled_ = true;
  bool fast_ = false;
  double slowMotion_ = 1.0;
  int column_ = 0;
  int slot_ = 0;
  int cellSize_ = 0;
  int edge_ = 0;
  QPixmap disc_;
  QPixmap empty_;
  qreal discTop_ = 0;  // in the strip's coordinates
};
