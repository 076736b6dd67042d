// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// Paints the icons with QPainter calls, without picture files. DrawToolIcon opens a painter on a
// transparent pixmap for each of three sizes, scales it and calls Paint, which picks the drawing
// by its ToolIcon value and builds it from the helper shapes. Coordinates are units of a 24 x 24
// grid with y running down, so a drawing is written once for all sizes. The helpers leave their
// pen, brush and font set in the painter, so a drawing must choose its own again after calling
// one.
constexpr int Size = 24;
const QColor Ink(40, 40, 40);
const QColor Blue(24, 64, 160);
// Yellow and Red are paint colours here; in window/turn_line.cpp the same names are the numbers of
// the two sides.
const QColor Yellow(245, 200, 20);
const QColor Red(205, 30, 30);
const QColor Green(30, 150, 50);

// A small board: a blue frame with 3 x 3 holes, the first `discs` of them filled.
void DrawMiniBoard(QPainter& p, const QRectF& area, int discs) {
  p.setPen(Qt::NoPen);
  p.setBrush(Blue);
  p.drawRoundedRect(area, 2, 2);
  // The width alone gives the cell size, so the area has to be square: 18 units make cells of 6,
  // with holes of 4 after a margin of 1 on each side.
  const double step = area.width() / 3;
  for (int i = 0; i < 9; ++i) {
    // Counts from the bottom row up, as discs would pile: i = 0 is row 2, column 0, the lower left
    // hole. With discs = 3 the bottom row becomes yellow, red, yellow.
    const int row = 2 - i / 3, column = i % 3;
    p.setBrush(i < discs ? (i % 2 ? Red : Yellow) : QColor(Qt::white));
    p.drawEllipse(QRectF(area.left() + column * step + 1, area.top() + row * step + 1, step - 2, step - 2));
  }
}

// The left arrow is the right one mirrored at the middle, each x becoming 24 - x, so a change to
// one outline needs the same change in the other.
void DrawArrow(QPainter& p, bool right, const QColor& colour) {
  QPolygonF arrow;
  if (right)
    arrow << QPointF(4, 9) << QPointF(12, 9) << QPointF(12, 4) << QPointF(20, 12) << QPointF(12, 20) << QPointF(12, 15)
          << QPointF(4, 15);
  else
    arrow << QPointF(20, 9) << QPointF(12, 9) << QPointF(12, 4) << QPointF(4, 12) << QPointF(12, 20) << QPointF(12, 15)
          << QPointF(20, 15);
  p.setPen(QPen(colour.darker(150), 1));
  p.setBrush(colour);
  p.drawPolygon(arrow);
}

void DrawPerson(QPainter& p, double x, const QColor& colour) {
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  p.drawEllipse(QRectF(x + 2, 3, 6, 6));
  // Angles count in sixteenths of a degree, anticlockwise from three o'clock, so this is the upper
  // half of the ellipse. The shoulders end flat at y = 18, although the box reaches down to 26.
  p.drawChord(QRectF(x, 10, 10, 16), 0, 180 * 16);
}

// x and y are the upper left corner of the screen; with its stand the drawing takes 9 x 9 units.
void DrawComputer(QPainter& p, double x, double y) {
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(180, 210, 240));
  p.drawRect(QRectF(x, y, 9, 7));
  p.drawLine(QPointF(x + 4.5, y + 7), QPointF(x + 4.5, y + 9));
  p.drawLine(QPointF(x + 1, y + 9), QPointF(x + 8, y + 9));
}

void DrawText(QPainter& p, const QRectF& area, const QString& text, const QColor& colour, int pixelSize) {
  QFont font = p.font();
  font.setBold(true);
  // A size in pixels follows the painter's scale and not the screen's font resolution, so the text
  // keeps its proportion to the shape around it.
  font.setPixelSize(pixelSize);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(area, Qt::AlignCenter, text);
}

// Later shapes cover earlier ones, so the order of calls within a case matters. A value without a
// case would leave the icon fully transparent.
void Paint(QPainter& p, ToolIcon icon) {
  switch (icon) {
    case ToolIcon::NewGame:  // an empty board
      DrawMiniBoard(p, QRectF(3, 3, 18, 18), 0);
      break;
    case ToolIcon::NewRandom:  // a board with a few discs and a die
      DrawMiniBoard(p, QRectF(1, 1, 16, 16), 3);
      p.setPen(QPen(Ink, 1));
      p.setBrush(Qt::white);
      // The die covers the board's lower right corner: the board reaches to 17, the die starts at
      // 13.
      p.drawRoundedRect(QRectF(13, 13, 10, 10), 2, 2);
      p.setBrush(Ink);
      for (QPointF dot : {QPointF(15.5, 15.5), QPointF(18, 18), QPointF(20.5, 20.5)}) p.drawEllipse(dot, 1, 1);
      break;
    case ToolIcon::Load: {  // an open folder with an arrow out of it
      p.setPen(QPen(QColor(150, 110, 20), 1));
      p.setBrush(QColor(240, 200, 90));
      p.drawRect(QRectF(2, 9, 17, 12));
      p.drawPolygon(QPolygonF() << QPointF(2, 9) << QPointF(4, 6) << QPointF(9, 6) << QPointF(10, 9));
      p.setPen(QPen(Green, 2));
      // The shaft and both strokes of the head meet in the tip at (15, 3).
      p.drawLine(QPointF(15, 14), QPointF(15, 3));
      p.drawLine(QPointF(11, 7), QPointF(15, 3));
      p.drawLine(QPointF(19, 7), QPointF(15, 3));
      break;
    }
    case ToolIcon::Save:  // a diskette
      p.setPen(QPen(Ink, 1));
      p.setBrush(Blue);
      p.drawRect(QRectF(3, 3, 18, 18));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(6, 3, 12, 7));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(7, 14, 10, 7));
      break;
    case ToolIcon::Back:
      DrawArrow(p, false, QColor(60, 120, 210));
      break;
    case ToolIcon::Forward:
      DrawArrow(p, true, QColor(60, 120, 210));
      break;
    case ToolIcon::ComputeMove: {  // a computer with a disc dropping into it
      DrawComputer(p, 2, 11);
      p.setPen(QPen(Green.darker(130), 1));
      p.setBrush(Green);
      // Starts at x = 12, just right of the screen that ends at 11, and points right with its tip
      // at (22, 10).
      p.drawPolygon(QPolygonF() << QPointF(12, 3) << QPointF(22, 10) << QPointF(12, 17));
      break;
    }
    case ToolIcon::Cancel:  // a stop sign
      p.setPen(QPen(Red.darker(150), 1));
      p.setBrush(Red);
      p.drawEllipse(QRectF(2, 2, 20, 20));
      p.setPen(QPen(Qt::white, 3));
      p.drawLine(QPointF(8, 8), QPointF(16, 16));
      p.drawLine(QPointF(16, 8), QPointF(8, 16));
      break;
    case ToolIcon::EvaluateAll: {  // seven value bars, one per column
      const int heights[7] = {6, 10, 14, 18, 13, 9, 5};
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 7; ++i) {
        p.setBrush(i == 3 ? Green : Blue);
        // The top is 21 minus the height, so all bars stand on one base. The middle bar, i = 3,
        // starts at x = 10.5 and runs from y = 3 to 21; the last one ends at 22.
        p.drawRect(QRectF(1.5 + i * 3, 21 - heights[i], 2.5, heights[i]));
      }
      p.setPen(QPen(Ink, 1));
      p.drawLine(QPointF(1, 21.5), QPointF(23, 21.5));
      break;
    }
    case ToolIcon::AllWins: {  // a row of four discs under a crown
      p.setPen(QPen(Yellow.darker(150), 1));
      p.setBrush(Yellow);
      // A step of 5.6 leaves gaps of 0.4, and the fourth disc ends at 1 + 16.8 + 5.2 = 23, still
      // inside the grid.
      for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(1 + i * 5.6, 14, 5.2, 5.2));
      p.setBrush(QColor(250, 180, 0));
      p.drawPolygon(QPolygonF() << QPointF(5, 11) << QPointF(5, 3) << QPointF(9, 7) << QPointF(12, 2) << QPointF(15, 7)
                                << QPointF(19, 3) << QPointF(19, 11));
      break;
    }
    case ToolIcon::TwoPlayers:
      DrawPerson(p, 1, Yellow);
      DrawPerson(p, 13, Red);
      break;
    case ToolIcon::Network:
      DrawComputer(p, 1, 2);
      DrawComputer(p, 14, 12);
      p.setPen(QPen(Ink, 1, Qt::DotLine));
      // The cable drops from below the first computer's stand, at its middle 1 + 4.5, then turns
      // right to the second one's edge at x = 14.
      p.drawLine(QPointF(5.5, 12), QPointF(5.5, 17));
      p.drawLine(QPointF(5.5, 17), QPointF(14, 17));
      break;
    case ToolIcon::Help:
      p.setPen(QPen(Blue.darker(130), 1));
      p.setBrush(QColor(80, 130, 220));
      p.drawEllipse(QRectF(2, 2, 20, 20));
      DrawText(p, QRectF(2, 2, 20, 20), "?", Qt::white, 16);
      break;
    case ToolIcon::Exit: {  // a door with an arrow leaving it
      p.setPen(QPen(QColor(110, 70, 30), 1));
      p.setBrush(QColor(170, 120, 60));
      p.drawRect(QRectF(3, 2, 11, 20));
      p.setPen(QPen(Red, 2));
      p.drawLine(QPointF(10, 12), QPointF(21, 12));
      p.drawLine(QPointF(17, 8), QPointF(21, 12));
      p.drawLine(QPointF(17, 16), QPointF(21, 12));
      break;
    }
    case ToolIcon::Hint: {  // a light bulb over a disc
      p.setPen(QPen(QColor(150, 120, 0), 1));
      p.setBrush(QColor(255, 232, 90));
      p.drawEllipse(QRectF(6, 1, 12, 12));
      p.setBrush(QColor(160, 160, 160));
      // Starts half a unit above the bulb's lower edge at 13, so no gap shows between them.
      p.drawRect(QRectF(9, 12.5, 6, 3));
      p.setPen(QPen(Red.darker(140), 1));
      p.setBrush(Red);
      p.drawEllipse(QRectF(7, 16, 10, 7));
      break;
    }
  }
}

}  // namespace

QIcon DrawToolIcon(ToolIcon icon) {
  // Drawn at several sizes: the panels beside the board grow with the window, and an icon is
  // never scaled up from a smaller picture.
  QIcon drawn;
  // Gives 24, 48 and 96 pixels, painted at scales 1, 2 and 4; a pen of width 1 is then 4 pixels
  // wide in the largest.
  for (const int size : {Size, 2 * Size, 4 * Size}) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it must be cleared before anything is painted on
    // it.
    pixmap.fill(Qt::transparent);
    {
      // The inner block ends the painter before the pixmap is handed to the icon.
      QPainter painter(&pixmap);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.scale(double(size) / Size, double(size) / Size);
      Paint(painter, icon);
    }
    drawn.addPixmap(pixmap);
  }
  return drawn;
}
