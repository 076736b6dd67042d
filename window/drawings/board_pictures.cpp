// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/drawings/board_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// Paints the board cells, the side-to-move discs and the application icon with QPainter alone,
// from geometry and fixed colours. DrawCell works in layers: the board with its rim, then the
// hole, then the disc, each covering the middle of the one before, so their order matters.
// DrawDisc chooses the disc painter for the style, and cells, small discs and icon all go through
// it. The helpers leave their pen and brush set on the shared painter, so code that follows a
// helper must set its own. Antialiasing is switched on by the public functions, not by the
// helpers.
const QColor PanelGrey(240, 240, 240);

// The light falls from the top left: highlight is the lit side, shade the far edge, and rim the
// dark line of rings and grooves.
struct DiscColours {
  QColor highlight, body, shade, rim;
};

// Any colour but Red gets the yellow tones and any style but Classic the wooden ones, so Empty and
// Contrast must be sorted out before the call.
DiscColours ColoursOf(CellContent colour, BoardStyle style) {
  if (style == BoardStyle::Classic) {
    return colour == CellContent::Red
               ? DiscColours{QColor(255, 128, 112), QColor(226, 38, 28), QColor(150, 16, 10), QColor(176, 22, 14)}
               : DiscColours{QColor(255, 250, 190), QColor(250, 204, 30), QColor(196, 140, 0), QColor(214, 160, 0)};
  }
  return colour == CellContent::Red
             ? DiscColours{QColor(222, 92, 86), QColor(166, 28, 36), QColor(96, 10, 18), QColor(120, 16, 24)}
             : DiscColours{QColor(255, 236, 160), QColor(226, 178, 48), QColor(150, 104, 16), QColor(176, 126, 24)};
}

// A moulded plastic disc: a shaded body, a raised inner ring and a soft gloss at the top left.
void DrawGlossyDisc(QPainter& p, QPointF centre, double radius, const DiscColours& c) {
  // The third argument is the focal point, where the highlight sits. It lies about 0.53 radii up
  // and left of the centre, inside the circle, which makes the disc look domed.
  QRadialGradient body(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
  body.setColorAt(0.0, c.highlight);
  body.setColorAt(0.55, c.body);
  body.setColorAt(1.0, c.shade);
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawEllipse(centre, radius, radius);

  // The ring is drawn twice, dark and shifted down right, then translucent white and shifted up
  // left. The sliver of each that the other leaves visible makes it look raised.
  const double ring = radius * 0.66;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c.rim, radius * 0.1));
  p.drawEllipse(centre + QPointF(0.6, 0.6), ring, ring);
  p.setPen(QPen(QColor(255, 255, 255, 90), radius * 0.06));
  p.drawEllipse(centre - QPointF(0.5, 0.5), ring, ring);

  // The gradient reaches full transparency exactly at the edge of the ellipse drawn with it, so
  // the gloss shows no outline.
  QRadialGradient gloss(centre - QPointF(radius * 0.38, radius * 0.42), radius * 0.45);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawEllipse(centre - QPointF(radius * 0.38, radius * 0.42), radius * 0.45, radius * 0.45);
}

// A turned wooden checker: flat face with concentric grooves and a lit edge.
void DrawTurnedDisc(QPainter& p, QPointF centre, double radius, const DiscColours& c) {
  // The gradient runs between corners of the disc's bounding square, so the circle shows only
  // about 15 to 85 percent of it.
  QLinearGradient edge(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
  edge.setColorAt(0.0, c.highlight);
  edge.setColorAt(1.0, c.shade);
  p.setPen(Qt::NoPen);
  p.setBrush(edge);
  p.drawEllipse(centre, radius, radius);

  // The face stops at 0.84 of the radius and leaves the outer 0.16 of the lit edge visible as a
  // bevel.
  QRadialGradient face(centre, radius * 0.86, centre - QPointF(radius * 0.2, radius * 0.25));
  face.setColorAt(0.0, c.body.lighter(112));
  face.setColorAt(1.0, c.body);
  p.setBrush(face);
  p.drawEllipse(centre, radius * 0.84, radius * 0.84);

  p.setBrush(Qt::NoBrush);
  for (const double groove : {0.62, 0.36}) {
    p.setPen(QPen(c.rim, radius * 0.07));
    p.drawEllipse(centre, radius * groove, radius * groove);
    p.setPen(QPen(QColor(255, 255, 255, 60), radius * 0.04));
    p.drawEllipse(centre - QPointF(0.7, 0.7), radius * groove, radius * groove);
  }
}

// Flat, strongly outlined discs whose marks tell them apart without their colour: a black
// ring on the light yellow one, a white cross on the dark red one.
void DrawMarkedDisc(QPainter& p, QPointF centre, double radius, CellContent colour) {
  const bool yellow = colour == CellContent::Yellow;
  // A pen is centred on its path: 0.93 plus half of 0.14 puts the outer edge of the outline
  // exactly at the radius.
  p.setPen(QPen(Qt::black, radius * 0.14));
  p.setBrush(yellow ? QColor(255, 214, 0) : QColor(176, 0, 32));
  p.drawEllipse(centre, radius * 0.93, radius * 0.93);
  p.setBrush(Qt::NoBrush);
  if (yellow) {
    p.setPen(QPen(Qt::black, radius * 0.17));
    p.drawEllipse(centre, radius * 0.45, radius * 0.45);
    return;
  }
  p.setPen(QPen(Qt::white, radius * 0.2, Qt::SolidLine, Qt::RoundCap));
  // Each arm reaches 0.42 times the root of 2, about 0.59 radii, plus 0.1 for the round cap. That
  // stays clear of the outline, which begins at 0.86.
  const double arm = radius * 0.42;
  p.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
  p.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

void DrawDisc(QPainter& p, BoardStyle style, QPointF centre, double radius, CellContent colour) {
  // Contrast leaves before ColoursOf, which would hand it the wooden tones.
  if (style == BoardStyle::Contrast) return DrawMarkedDisc(p, centre, radius, colour);
  const DiscColours c = ColoursOf(colour, style);
  if (style == BoardStyle::Classic)
    DrawGlossyDisc(p, centre, radius, c);
  else
    DrawTurnedDisc(p, centre, radius, c);
}

// The rim around a cell's hole: shaded above left, lit below right, as a recess is.
void DrawHoleRim(QPainter& p, int size, const QColor& shaded, const QColor& lit, double width) {
  const QPointF centre(size / 2.0, size / 2.0);
  // The same 0.4 as the hole radius in DrawCell. The rim is a full circle, and the hole painted
  // later leaves only a ring of the given width: at size 50 the hole takes 20 of 22.2 units.
  const double hole = size * 0.4;
  QLinearGradient rim(centre - QPointF(hole, hole), centre + QPointF(hole, hole));
  rim.setColorAt(0.0, shaded);
  rim.setColorAt(1.0, lit);
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawEllipse(centre, hole + width, hole + width);
}

// Blue plastic: one even colour so that cells without a gap join into one board.
void DrawClassicBoard(QPainter& p, int size) {
  p.fillRect(0, 0, size, size, QColor(38, 98, 204));
  DrawHoleRim(p, size, QColor(18, 56, 130), QColor(112, 162, 240), 2.2);
}

// Oiled wood with grain; every cell is a bevelled tile, so a gap between cells reads well.
void DrawWoodBoard(QPainter& p, int size) {
  QLinearGradient base(0, 0, size, size);
  base.setColorAt(0.0, QColor(176, 116, 60));
  base.setColorAt(1.0, QColor(146, 90, 42));
  p.fillRect(0, 0, size, size, base);
  for (int line = 0; line < 9; ++line) {
    QPainterPath grain;
    // Nine evenly spaced lines, the first at 2.8 and the last at 47.2 for size 50. The two sines
    // move a line by at most 2.4 units, less than half the spacing of 5.6, so neighbours never
    // cross. Nothing is random, so every run draws the same grain.
    const double y0 = size * (line + 0.5) / 9.0;
    grain.moveTo(0, y0);
    for (int x = 0; x <= size; x += 2)
      grain.lineTo(x, y0 + 1.6 * std::sin(x * 0.11 + line * 1.7) + 0.8 * std::sin(x * 0.31 + line));
    p.setPen(QPen(line % 2 ? QColor(120, 70, 30, 110) : QColor(200, 140, 80, 90), line % 3 ? 0.8 : 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grain);
  }
  // The bevel comes after the grain so that no grain line runs over it. The dark pair is drawn
  // last and takes the two corners it shares with the light pair.
  p.setPen(QPen(QColor(222, 170, 110), 1));
  p.drawLine(0, 0, size - 1, 0);
  p.drawLine(0, 0, 0, size - 1);
  p.setPen(QPen(QColor(96, 56, 24), 1));
  p.drawLine(0, size - 1, size - 1, size - 1);
  p.drawLine(size - 1, 0, size - 1, size - 1);
  DrawHoleRim(p, size, QColor(70, 38, 14), QColor(214, 160, 100), 2.0);
}

// Black board, white-rimmed holes: the strongest edge a cell can have.
void DrawContrastBoard(QPainter& p, int size) {
  p.fillRect(0, 0, size, size, Qt::black);
  p.setPen(QPen(Qt::white, 2.4));
  p.setBrush(Qt::NoBrush);
  const QPointF centre(size / 2.0, size / 2.0);
  // At size 50 the white line covers radii 19.8 to 22.2. The hole of radius 20 overlaps its inner
  // edge, so no black gap shows between them.
  p.drawEllipse(centre, size * 0.42, size * 0.42);
}

void DrawEmptyHole(QPainter& p, BoardStyle style, QPointF centre, double radius) {
  if (style == BoardStyle::Contrast) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 70));
    p.drawEllipse(centre, radius, radius);
    return;
  }
  // The bright spot lies down right, opposite to that of the discs, which makes the hole look
  // sunken under the same light.
  QRadialGradient hole(centre, radius, centre + QPointF(radius * 0.2, radius * 0.3));
  if (style == BoardStyle::Classic) {
    hole.setColorAt(0.0, QColor(250, 251, 253));
    hole.setColorAt(0.8, QColor(226, 231, 240));
    hole.setColorAt(1.0, QColor(176, 186, 204));
  } else {
    hole.setColorAt(0.0, QColor(98, 64, 36));
    hole.setColorAt(0.8, QColor(66, 40, 20));
    hole.setColorAt(1.0, QColor(38, 22, 10));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(hole);
  p.drawEllipse(centre, radius, radius);
}

}  // namespace

QImage DrawCell(BoardStyle style, CellContent content, int pixels) {
  // The new image holds undefined pixels. The board painters fill the whole square first, so no
  // separate fill is needed.
  QImage image(pixels, pixels, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The helpers always draw in 50-unit coordinates and the painter does the scaling: 75 pixels
  // give a factor of 1.5, line widths and offsets included.
  if (pixels != CellPixels) p.scale(pixels / double(CellPixels), pixels / double(CellPixels));
  if (style == BoardStyle::Classic)
    DrawClassicBoard(p, CellPixels);
  else if (style == BoardStyle::Wood)
    DrawWoodBoard(p, CellPixels);
  else
    DrawContrastBoard(p, CellPixels);
  const QPointF centre(CellPixels / 2.0, CellPixels / 2.0);
  const double radius = CellPixels * 0.4;
  DrawEmptyHole(p, style, centre, radius);
  // Half a unit less than the hole, so a thin edge of the hole stays visible around the disc.
  if (content != CellContent::Empty) DrawDisc(p, style, centre, radius - 0.5, content);
  return image;
}

// The colour must be Red or Yellow; Empty is not refused here and would come out as a disc.
QImage DrawSmallDisc(BoardStyle style, CellContent colour) {
  QImage image(SmallPixels, SmallPixels, QImage::Format_RGB32);
  image.fill(PanelGrey);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(SmallPixels / 2.0, SmallPixels / 2.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(centre + QPointF(0.8, 1.0), 10.5, 10.5);  // a soft drop shadow on the panel
  DrawDisc(p, style, centre, 10.5, colour);
  return image;
}

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // The area outside the rounded board must be cleared, as a new image is not transparent by
  // itself.
  image.fill(Qt::transparent);
  QPainter p(&image);
  PaintIcon(p, size);
  return image;
}

void PaintIcon(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);
  const double margin = size * 0.06;
  const QRectF board(margin, margin, size - 2 * margin, size - 2 * margin);
  QLinearGradient blue(board.topLeft(), board.bottomLeft());
  blue.setColorAt(0.0, QColor(58, 122, 228));
  blue.setColorAt(1.0, QColor(26, 76, 170));
  p.setPen(QPen(QColor(16, 48, 120), size * 0.02));
  p.setBrush(blue);
  p.drawRoundedRect(board, size * 0.12, size * 0.12);

  // A 4 x 4 corner of a board with yellow's diagonal four.
  constexpr CellContent X = CellContent::Empty, R = CellContent::Red, Y = CellContent::Yellow;
  // Rows run from top to bottom, and every disc rests on another or on the lowest row, as in a
  // real game.
  const CellContent cells[4][4] = {{X, X, X, Y}, {X, R, Y, R}, {R, Y, R, Y}, {Y, R, Y, R}};
  const double step = board.width() / 4.0;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const QPointF centre(board.left() + step * (col + 0.5), board.top() + step * (row + 0.5));
      const double radius = step * 0.38;
      DrawEmptyHole(p, BoardStyle::Classic, centre, radius);
      if (cells[row][col] != X) DrawDisc(p, BoardStyle::Classic, centre, radius, cells[row][col]);
    }
  }
}
