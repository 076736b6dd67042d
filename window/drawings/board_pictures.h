// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings of the shipped picture sets: board cells of 50 x 50 pixels (the board's cell
// size) with a red disc, a yellow disc or an empty hole, and 25 x 25 "to move" pictures on
// the window's panel grey, which the window may treat as transparent.
#pragma once

#include <QImage>

class QPainter;

enum class CellContent { Empty, Red, Yellow };
// Contrast: for colour-blind and high-contrast use; the discs differ in shape as well as in
// colour (yellow carries a ring, red a cross) and every edge is black on white or white on black.
enum class BoardStyle { Classic, Wood, Contrast };
inline constexpr BoardStyle BoardStyles[] = {BoardStyle::Classic, BoardStyle::Wood, BoardStyle::Contrast};

inline constexpr int CellPixels = 50;
inline constexpr int SmallPixels = 25;

// A cell drawn at `pixels` x `pixels`: the 50-pixel drawing scaled as a drawing, so that a
// larger or high-density board stays sharp; at 50 it is the shipped bitmap.
QImage DrawCell(BoardStyle style, CellContent content, int pixels = CellPixels);
QImage DrawSmallDisc(BoardStyle style, CellContent colour);
// The application icon: a corner of a board with a diagonal four, on a transparent square.
QImage DrawIcon(int size);
// The same drawing on any paint device of size x size (an SVG generator for the scalable icon).
void PaintIcon(QPainter& p, int size);
