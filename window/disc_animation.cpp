// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/disc_animation.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

DiscAnimation::DiscAnimation(QWidget* board) : QWidget(board) {
  setObjectName("discFall");
  setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the cells under the fall
  hide();
  // Falling from rest: slow at first and fastest where it lands.
  animation_.setEasingCurve(QEasingCurve::InQuad);
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    discTop_ = value.toReal();
    update();
  });
  connect(&animation_, &QVariantAnimation::finished, this, [this] { hide(); });
}

void DiscAnimation::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) Finish();
}

int DiscAnimation::FallMs(int slot) const {
  // The time of a free fall grows with the root of its height: from above the board
  // (one cell) into slot s the disc falls s cells.
  const double full = fast_ ? FastFullFallMs : FullFallMs;
  const double ms = std::max(fast_ ? FastFullFallMs / 2.0 : double(ShortestFallMs), full * std::sqrt(slot / 6.0));
  return static_cast<int>(std::lround(ms * slowMotion_));
}

void DiscAnimation::Drop(int column, int slot, QPoint origin, int cellSize, int edge, const QPixmap& disc,
                         const QPixmap& empty) {
  Finish();
  if (!enabled_ || slot < 1 || slot > 6 || disc.isNull()) return;
  column_ = column;
  slot_ = slot;
  cellSize_ = cellSize;
  edge_ = edge;
  disc_ = disc;
  empty_ = empty;
  setGeometry(origin.x(), origin.y(), edge, (slot - 1) * cellSize + edge);
  animation_.setStartValue(qreal(-cellSize));
  animation_.setEndValue(qreal((slot - 1) * cellSize));
  animation_.setDuration(FallMs(slot));
  discTop_ = -cellSize;
  show();
  animation_.start();
}

void DiscAnimation::Finish() {
  if (animation_.state() != QAbstractAnimation::Stopped) animation_.stop();
  hide();
}

qreal DiscAnimation::Progress() const {
  if (!Running() || slot_ < 1) return 1;
  const qreal top = -cellSize_, bottom = (slot_ - 1) * cellSize_;
  return (discTop_ - top) / (bottom - top);
}

void DiscAnimation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int s = 1; s <= slot_; ++s) painter.drawPixmap(QRect(0, (s - 1) * cellSize_, edge_, edge_), empty_);
  // Only the disc falls, not the board square around it in its cell picture.
  const qreal inset = edge_ * 0.06;
  const QRectF place(0, discTop_, edge_, edge_);
  QPainterPath round;
  round.addEllipse(place.adjusted(inset, inset, -inset, -inset));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipPath(round);
  painter.drawPixmap(place, disc_, QRectF(disc_.rect()));
}
