// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-pictures DATA_FOLDER: writes images/set1 (classic, no separator), images/set2
// (wood, drawn for the one-pixel separator), images/set3 (high contrast, for colour-blind
// players), the application icon images/korbalt.png and the icon theme's sizes below
// icons/hicolor/, with the scalable one when Qt's SVG module was there to build with.
#include <QDir>
#include <QPainter>
#include <cstdio>
#include <cstring>
#ifdef KORBALT_PICTURES_SVG
#include <QSvgGenerator>
#endif

#include "window/drawings/board_pictures.h"

namespace {

bool WriteSet(const QString& folder, BoardStyle style) {
  if (!QDir().mkpath(folder)) return false;
  return DrawCell(style, CellContent::Red).save(folder + "/Red.bmp", "BMP") &&
         DrawCell(style, CellContent::Yellow).save(folder + "/Yellow.bmp", "BMP") &&
         DrawCell(style, CellContent::Empty).save(folder + "/back.bmp", "BMP") &&
         DrawSmallDisc(style, CellContent::Red).save(folder + "/smallr.bmp", "BMP") &&
         DrawSmallDisc(style, CellContent::Yellow).save(folder + "/smally.bmp", "BMP");
}

// The sizes desktops ask the hicolor theme for, from panel to store page.
bool WriteIconTheme(const QString& theme) {
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString folder = theme + QString("/%1x%1/apps").arg(size);
    if (!QDir().mkpath(folder) || !DrawIcon(size).save(folder + "/korbalt.png", "PNG")) return false;
  }
#ifdef KORBALT_PICTURES_SVG
  const QString folder = theme + "/scalable/apps";
  if (!QDir().mkpath(folder)) return false;
  constexpr int Size = 256;
  QSvgGenerator svg;
  svg.setFileName(folder + "/korbalt.svg");
  svg.setSize(QSize(Size, Size));
  svg.setViewBox(QRect(0, 0, Size, Size));
  svg.setTitle("Korbalt");
  svg.setDescription("Connect Four board with a diagonal four (GPL-3.0-or-later)");
  QPainter p(&svg);
  PaintIcon(p, Size);
  return p.end();
#else
  std::fprintf(stderr, "korbalt-pictures: built without Qt's SVG module, no scalable icon\n");
  return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    const bool help = argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
    std::fprintf(help ? stdout : stderr,
                 "usage: korbalt-pictures DATA_FOLDER\n"
                 "Draws the board picture sets into DATA_FOLDER/images/setN, the application icon\n"
                 "DATA_FOLDER/images/korbalt.png and its sizes below DATA_FOLDER/icons/hicolor.\n");
    return help ? 0 : 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  const bool written =
      WriteSet(data + "/images/set1", BoardStyle::Classic) && WriteSet(data + "/images/set2", BoardStyle::Wood) &&
      WriteSet(data + "/images/set3", BoardStyle::Contrast) &&
      DrawIcon(256).save(data + "/images/korbalt.png", "PNG") && WriteIconTheme(data + "/icons/hicolor");
  if (!written) {
    std::fprintf(stderr, "korbalt-pictures: cannot write below %s\n", argv[1]);
    return 1;
  }
  return 0;
}
