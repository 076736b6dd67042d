// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What lies over the board's cells without being part of them: the hint's mark on the cell
// the engine's column would fill, and the faint disc in the cell a click would fill. It
// lets every mouse event through to the cells.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <utility>

class BoardOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit BoardOverlay(QWidget* board);

  using CellPlace = std::pair<int, int>;  // (column, slot); (0, 0) for none

  // `rect` is the cell's place on the board, `disc` the picture of the disc to suggest.
  void SetHint(CellPlace cell, const QRect& rect, const QPixmap& disc);
  void SetHover(CellPlace cell, const QRect& rect, const QPixmap& disc);
  CellPlace HintCell() const { return hint_; }
  CellPlace HoverCell() const { return hover_; }

  static constexpr qreal HoverOpacity = 0.35;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CellPlace hint_{0, 0};
  QRect hintRect_;
  QPixmap hintDisc_;
  CellPlace hover_{0, 0};
  QRect hoverRect_;
  QPixmap hoverDisc_;
};
