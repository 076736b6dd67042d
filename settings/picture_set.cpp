// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/picture_set.h"

#include "engine/services/regular_file.h"

namespace {

// Read through the program's one way of reading its files: a FIFO in a picture's place must
// not keep the window from appearing. A picture that is refused is missing.
QImage LoadBitmap(const std::filesystem::path& file) {
  std::string bytes;
  QImage image;
  if (ReadSmallRegularFile(file, LargestFile::Picture, bytes).empty() && !bytes.empty())
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
  return image;
}

// The transparent drawing of the small pictures: their background is the bottom-left pixel's colour.
QImage WithoutBackground(const QImage& picture) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb background = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == background) line[x] = qRgba(0, 0, 0, 0);
  }
  return image;
}

}  // namespace

std::string PictureFolderOf(int setNumber) { return "images/set" + std::to_string(setNumber) + "/"; }

std::optional<PictureSet> LoadPictureSet(const std::filesystem::path& programFolder, const std::string& pictureFolder) {
  const auto folder = programFolder / pictureFolder;
  PictureSet set{LoadBitmap(folder / "Red.bmp"), LoadBitmap(folder / "Yellow.bmp"), LoadBitmap(folder / "back.bmp"),
                 LoadBitmap(folder / "smallr.bmp"), LoadBitmap(folder / "smally.bmp")};
  for (const QImage* picture : {&set.red, &set.yellow, &set.back, &set.smallRed, &set.smallYellow})
    if (picture->isNull()) return std::nullopt;
  set.smallRed = WithoutBackground(set.smallRed);
  set.smallYellow = WithoutBackground(set.smallYellow);
  return set;
}

QRect CellGeometry(int column, int slot, int cellSize, int cellGap) {
  return QRect((column - 1) * cellSize + 2, (slot - 1) * cellSize + 2, cellSize - cellGap, cellSize - cellGap);
}
