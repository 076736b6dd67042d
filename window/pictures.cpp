// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include "engine/core/position.h"

namespace {

// Paints the built-in board pictures with QPainter and turns a picture set into cell images of the
// size a screen needs. DrawBuiltInPictures leaves the draw function empty, so its cells go through
// the same bitmap scaling in CellPicture as a set of plain bitmaps.
const QColor BoardBlue(24, 64, 160);
const QColor HoleShadow(10, 30, 90);
const QColor YellowDisc(250, 210, 30);
const QColor RedDisc(210, 30, 30);

// A null disc gives the empty cell with a pale hole. The hole leaves a tenth of the size free on
// each side: at 50 pixels it starts at 5 and is 40 wide.
QPixmap DrawCell(int size, const QColor* disc) {
  QPixmap pixmap(size, size);
  pixmap.fill(BoardBlue);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF hole(size * 0.1, size * 0.1, size * 0.8, size * 0.8);
  painter.setPen(QPen(HoleShadow, 2));
  if (disc) {
    QRadialGradient shine(hole.center() - QPointF(size * 0.12, size * 0.12), size * 0.5);
    shine.setColorAt(0, disc->lighter(140));
    shine.setColorAt(1, disc->darker(115));
    painter.setBrush(shine);
  } else {
    painter.setBrush(QColor(235, 240, 248));
  }
  painter.drawEllipse(hole);
  return pixmap;
}

QPixmap DrawSmallDisc(const QColor& disc) {
  QPixmap pixmap(25, 25);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(disc.darker(160), 1.5));
  painter.setBrush(disc);
  // The circle spans 2 to 23 of 25 pixels, leaving room for the outer half of the 1.5 wide pen.
  painter.drawEllipse(QRectF(2, 2, 21, 21));
  return pixmap;
}

}  // namespace

const QPixmap& BoardPictures::Disc(int colour) const {
  if (colour == Yellow) return yellow;
  if (colour == Red) return red;
  // Any value other than the two colours yields the empty cell.
  return back;
}

QPixmap BoardPictures::CellPicture(int content, int edge, qreal pixelRatio) const {
  // An edge of 40 at ratio 1.5 needs 60 device pixels; the minimum of 1 avoids a null pixmap.
  const int pixels = qMax(1, qRound(edge * pixelRatio));
  QPixmap picture;
  if (draw) {
    picture = QPixmap::fromImage(draw(content, pixels));
  } else {
    const QPixmap& source = Disc(content);
    picture = source.width() == pixels && source.height() == pixels
                  ? source
                  : source.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // Set on the local copy, which detaches from the stored pixmap, so the set's own picture keeps
  // its ratio.
  picture.setDevicePixelRatio(pixelRatio);
  return picture;
}

BoardPictures DrawBuiltInPictures(int cellSize) {
  BoardPictures pictures;
  pictures.yellow = DrawCell(cellSize, &YellowDisc);
  pictures.red = DrawCell(cellSize, &RedDisc);
  pictures.back = DrawCell(cellSize, nullptr);
  pictures.smallYellow = DrawSmallDisc(YellowDisc);
  pictures.smallRed = DrawSmallDisc(RedDisc);
  return pictures;
}
