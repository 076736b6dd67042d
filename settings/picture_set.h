// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A board picture set: the folder images/setN/ below the program folder with five bitmaps,
// and where the 42 cell pictures sit on the board for a cell size and separator gap.
#pragma once

#include <QImage>
#include <QRect>
#include <filesystem>
#include <optional>
#include <string>

struct PictureSet {
  QImage red;          // Red.bmp: a cell holding a red disc
  QImage yellow;       // Yellow.bmp
  QImage back;         // back.bmp: an empty cell
  QImage smallRed;     // smallr.bmp: "am Zuge" while red is to move, background transparent
  QImage smallYellow;  // smally.bmp
};

// "images/set" followed by N and a separator, relative to the program folder.
std::string PictureFolderOf(int setNumber);

// Loads the five files of the folder. All five are required: when one is missing or
// unreadable the result is empty and the caller keeps the pictures it shows. The small
// pictures lose their background: every pixel of the bottom-left pixel's colour.
std::optional<PictureSet> LoadPictureSet(const std::filesystem::path& programFolder, const std::string& pictureFolder);

// The cell of column 1..7 and slot 1..6 (1 = top): cellSize apart from (2, 2), each picture
// cellGap pixels smaller so that the board's background shows as a separator line.
QRect CellGeometry(int column, int slot, int cellSize, int cellGap);
