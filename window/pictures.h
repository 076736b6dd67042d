// The five pictures of the board: the two discs, the empty cell and the two small
// side-to-move pictures. Until picture sets are read from files, the program draws its own.
#pragma once

#include <QPixmap>

struct BoardPictures {
  QPixmap yellow;      // picYellow: a yellow disc in its cell
  QPixmap red;         // picRed
  QPixmap back;        // picBack: the empty cell
  QPixmap smallYellow; // picSmallY: 25 x 25, transparent around the disc
  QPixmap smallRed;    // picSmallR

  const QPixmap& Disc(int colour) const;  // +1 yellow, -1 red, 0 the empty cell
};

// Draws the built-in set; cells are drawn at `cellSize` pixels and stretched by the cells.
BoardPictures DrawBuiltInPictures(int cellSize);
