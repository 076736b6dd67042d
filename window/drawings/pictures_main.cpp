// korbalt-pictures DATA_FOLDER: writes images/set1 (classic, no separator), images/set2
// (wood, drawn for the one-pixel separator), images/set3 (high contrast, for colour-blind
// players) and the application icon below DATA_FOLDER.
#include <QDir>
#include <cstdio>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korbalt-pictures DATA_FOLDER\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  const bool written = WriteSet(data + "/images/set1", BoardStyle::Classic) &&
                       WriteSet(data + "/images/set2", BoardStyle::Wood) &&
                       WriteSet(data + "/images/set3", BoardStyle::Contrast) &&
                       DrawIcon(256).save(data + "/images/korbalt.png", "PNG");
  if (!written) {
    std::fprintf(stderr, "korbalt-pictures: cannot write below %s\n", argv[1]);
    return 1;
  }
  return 0;
}
