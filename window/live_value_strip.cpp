// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/live_value_strip.h"

#include <QPaintEvent>
#include <QPainter>

#include "engine/services/exact_analysis.h"

// A positive score is a win for the side to move, a negative one a loss.
QString LiveValueText(int score, int discs, bool exactScore) {
  if (exactScore) return QString::number(score);
  if (score == 0) return "=";
  // The disc that completes the four under perfect play, counted from the first disc of the
  // game: the number a player finds in the move list.
  const int disc = discs + exact::PliesToFour(score, discs);
  // With 20 discs on the board and 3 plies to the four, a positive score gives "+ (23)".
  return QString("%1 (%2)").arg(score > 0 ? "+" : "-").arg(disc);
}

LiveValueStrip::LiveValueStrip(QWidget* parent) : QWidget(parent) {
  setObjectName("liveValues");
  // Clicks and mouse moves pass through to the widget underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Forgets the old values, so that each open column shows "…" until SetValue fills it.
void LiveValueStrip::StartPosition(unsigned open, int discs) {
  open_ = open;
  discs_ = discs;
  scores_.fill(std::nullopt);
  update();
}

void LiveValueStrip::SetValue(int column, int score) {
  // The shift binds tighter than the `&`: with open_ = 9, column 3 gives 1 and is accepted, column
  // 1 gives 0 and is ignored.
  if (column < 0 || column > 6 || !(open_ >> column & 1)) return;
  scores_[column] = score;
  update();
}

// scores_ keeps the raw scores, so changing the display needs a repaint but no new analysis.
void LiveValueStrip::SetExactScores(bool on) {
  exactScores_ = on;
  update();
}

QString LiveValueStrip::Text(int column) const {
  if (column < 0 || column > 6 || !(open_ >> column & 1)) return {};
  if (!scores_[column]) return QString::fromUtf8("…");
  return LiveValueText(*scores_[column], discs_, exactScores_);
}

// True at once when no column is open.
bool LiveValueStrip::Final() const {
  for (int column = 0; column < 7; ++column)
    if ((open_ >> column & 1) && !scores_[column]) return false;
  return true;
}

void LiveValueStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font = painter.font();
  font.setBold(true);
  // A strip 20 pixels high gets 13-pixel digits; below 14 pixels the minimum of 9 takes over.
  font.setPixelSize(qMax(9, height() * 13 / 20));
  painter.setFont(font);
  // The board panel's two-pixel border on either side, then seven cells.
  const qreal cell = (width() - 4) / 7.0;
  for (int column = 0; column < 7; ++column) {
    const QString text = Text(column);
    if (text.isEmpty()) continue;
    QColor colour = palette().color(QPalette::WindowText);
    // The empty case must come first, since the branches after it dereference the score.
    if (!scores_[column]) {
      colour = palette().color(QPalette::Disabled, QPalette::WindowText);
    } else if (*scores_[column] > 0) {
      colour = QColor(0, 128, 0);
    } else if (*scores_[column] < 0) {
      colour = QColor(192, 0, 0);
    }
    painter.setPen(colour);
    // At a width of 354 a cell is 50 pixels wide, so column 3 starts at 2 + 150 = 152.
    painter.drawText(QRectF(2 + column * cell, 0, cell, height()), Qt::AlignCenter, text);
  }
}
