// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The five pictures of the board: the two discs, the empty cell and the two small
// side-to-move pictures. Until picture sets are read from files, the program draws its own.
#pragma once

#include <QImage>
#include <QPixmap>
#include <functional>

struct BoardPictures {
  QPixmap yellow;       // picYellow: a yellow disc in its cell
  QPixmap red;          // picRed
  QPixmap back;         // picBack: the empty cell
  QPixmap smallYellow;  // picSmallY: 25 x 25, transparent around the disc
  QPixmap smallRed;     // picSmallR

  // A set the program can draw itself draws its cells at any size (+1, -1, 0 and the edge
  // in device pixels); a set of plain bitmaps has none and is scaled smoothly.
  std::function<QImage(int content, int pixels)> draw;

  const QPixmap& Disc(int colour) const;  // +1 yellow, -1 red, 0 the empty cell

  // The cell picture of `content` for a cell of `edge` pixels on a screen of `pixelRatio`
  // device pixels per pixel: drawn when the set can draw, else the bitmap scaled smoothly.
  QPixmap CellPicture(int content, int edge, qreal pixelRatio) const;
};

// Draws the built-in set; cells are drawn at `cellSize` pixels and stretched by the cells.
BoardPictures DrawBuiltInPictures(int cellSize);
