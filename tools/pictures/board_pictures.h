// The drawings of the shipped picture sets: board cells of 50 x 50 pixels (the board's cell
// size) with a red disc, a yellow disc or an empty hole, and 25 x 25 "to move" pictures on
// the window's panel grey, which the window may treat as transparent.
#pragma once

#include <QImage>

enum class CellContent { Empty, Red, Yellow };
enum class BoardStyle { Classic, Wood };

inline constexpr int CellPixels = 50;
inline constexpr int SmallPixels = 25;

QImage DrawCell(BoardStyle style, CellContent content);
QImage DrawSmallDisc(BoardStyle style, CellContent colour);
QImage DrawIcon(int size);
