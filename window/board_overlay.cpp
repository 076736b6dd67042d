// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/board_overlay.h"

#include <QPainter>

// No background is filled, so the cells beneath stay visible wherever paintEvent draws nothing.
BoardOverlay::BoardOverlay(QWidget* board) : QWidget(board) {
  setObjectName("boardOverlay");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void BoardOverlay::SetHint(CellPlace cell, const QRect& rect, const QPixmap& disc) {
  if (cell == hint_ && rect == hintRect_) return;
  // Repainting both the old and the new rectangle wipes the mark where it was; column 0 stores an
  // empty rectangle, for which update does nothing.
  update(hintRect_);
  hint_ = cell;
  hintRect_ = cell.first ? rect : QRect();
  hintDisc_ = disc;
  update(hintRect_);
}

void BoardOverlay::SetHover(CellPlace cell, const QRect& rect, const QPixmap& disc) {
  // The cache key tells one disc picture from another, so a change of side repaints the same cell.
  if (cell == hover_ && rect == hoverRect_ && disc.cacheKey() == hoverDisc_.cacheKey()) return;
  update(hoverRect_);
  hover_ = cell;
  hoverRect_ = cell.first ? rect : QRect();
  hoverDisc_ = disc;
  update(hoverRect_);
}

void BoardOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // In a cell that has both, only the hint is drawn.
  if (hover_.first && hover_ != hint_) {
    painter.setOpacity(HoverOpacity);
    painter.drawPixmap(hoverRect_, hoverDisc_);
    painter.setOpacity(1);
  }
  if (!hint_.first) return;
  // The suggested disc half seen, ringed in white over black so that it shows on every set.
  painter.setOpacity(0.55);
  painter.drawPixmap(hintRect_, hintDisc_);
  painter.setOpacity(1);
  const qreal edge = hintRect_.width();
  const QRectF ring = QRectF(hintRect_).adjusted(edge * 0.08, edge * 0.08, -edge * 0.08, -edge * 0.08);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, qMax<qreal>(2, edge * 0.1)));
  painter.drawEllipse(ring);
  painter.setPen(QPen(Qt::white, qMax<qreal>(1, edge * 0.05), Qt::DashLine));
  painter.drawEllipse(ring);
}
