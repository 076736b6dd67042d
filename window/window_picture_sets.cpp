// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture sets of the main window: loading a set's five pictures, the set menu,
// choosing a set, and the separator lines between the cells.
#include <QApplication>

#include "window/main_window.h"
#include "engine/services/paths.h"
#include "window/drawings/board_pictures.h"
#include "settings/picture_set.h"
#include "engine/core/position.h"

namespace {

// A set whose three cell bitmaps are exactly one of the program's drawings is drawn afresh at
// the board's size and pixel density; any other set (also a shipped one the user has
// painted over) is scaled from its bitmaps.
std::function<QImage(int, int)> DrawingOf(const PictureSet& set) {
  const auto same = [](const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
  };
  for (const BoardStyle style : BoardStyles) {
    if (same(set.red, DrawCell(style, CellContent::Red)) && same(set.yellow, DrawCell(style, CellContent::Yellow)) &&
        same(set.back, DrawCell(style, CellContent::Empty))) {
      return [style](int content, int pixels) {
        const CellContent cell = content == Yellow ? CellContent::Yellow : content == Red ? CellContent::Red : CellContent::Empty;
        return DrawCell(style, cell, pixels);
      };
    }
  }
  return {};
}

}  // namespace

bool Tmainform::LoadPictureSet() {
  const auto set = ::LoadPictureSet(ProgramFolder, PictureFolder);
  if (!set) return false;  // the board keeps the pictures it shows
  BoardPictures pictures;
  pictures.red = QPixmap::fromImage(set->red);
  pictures.yellow = QPixmap::fromImage(set->yellow);
  pictures.back = QPixmap::fromImage(set->back);
  pictures.smallRed = QPixmap::fromImage(set->smallRed);
  pictures.smallYellow = QPixmap::fromImage(set->smallYellow);
  pictures.draw = DrawingOf(*set);
  board->SetPictures(pictures);
  return true;
}

void Tmainform::BuildSetMenu(const std::vector<PictureSetEntry>& sets) {
  for (const PictureSetEntry& set : sets) {
    const QString caption = QString("Set%1").arg(set.number);
    QAction* entry = menus.miLayout->addAction(caption);
    entry->setObjectName("mi" + caption);
    entry->setData(set.number);
    entry->setCheckable(true);
    entry->setChecked(caption == QString::fromStdString(CurrentSetName));
    menus.pictureSets->addAction(entry);
    connect(entry, &QAction::triggered, this, [this, entry] { ChoosePictureSet(entry); });
    ProcessEvents();
  }
}

void Tmainform::ChoosePictureSet(QAction* entry) {
  entry->setChecked(true);
  const int number = entry->data().toInt();
  CurrentSetName = "set" + std::to_string(number);
  PictureFolder = PictureFolderOf(number);
  const int gap = ReadPictureSetGap(SettingsStoreOfProgram(), number);
  LoadPictureSet();
  if (gap != board->CellGap()) {
    menus.miTrenn->setChecked(!menus.miTrenn->isChecked());
    ApplySeparator();
  }
  board->RedrawBoard(false);
}

void Tmainform::ApplySeparator() {
  board->SetCellGap(menus.miTrenn->isChecked() ? 1 : 0);
  board->RedrawBoard(false);
}
