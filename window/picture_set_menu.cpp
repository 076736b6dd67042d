// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/picture_set_menu.h"

#include <QApplication>

#include "engine/core/position.h"
#include "engine/services/paths.h"
#include "settings/picture_set.h"
#include "window/board_view.h"
#include "window/drawings/board_pictures.h"
#include "window/menus.h"

namespace {

// A set whose three cell bitmaps are exactly one of the program's drawings is drawn afresh at
// the board's size and pixel density; any other set (also a shipped one the user has
// painted over) is scaled from its bitmaps.
std::function<QImage(int, int)> DrawingOf(const PictureSet& set) {
  // QImage counts images of different formats as unequal, so both are brought to RGB32 and
  // compared by colour alone; differing sizes fail before any conversion.
  const auto same = [](const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
  };
  // All three cells must match the same style. The small side-to-move pictures are not compared,
  // so changing only those keeps the fresh drawing.
  for (const BoardStyle style : BoardStyles) {
    if (same(set.red, DrawCell(style, CellContent::Red)) && same(set.yellow, DrawCell(style, CellContent::Yellow)) &&
        same(set.back, DrawCell(style, CellContent::Empty))) {
      // The style is captured by value because the returned function outlives this loop.
      return [style](int content, int pixels) {
        const CellContent cell = content == Yellow ? CellContent::Yellow
                                 : content == Red  ? CellContent::Red
                                                   : CellContent::Empty;
        return DrawCell(style, cell, pixels);
      };
    }
  }
  // An empty function sends BoardPictures::CellPicture down its scaling path.
  return {};
}

}  // namespace

PictureSetMenu::PictureSetMenu(const MainMenus& menus, BoardView& board, std::function<SettingsStore()> settingsStore)
    : menus_(menus), board_(board), settingsStore_(std::move(settingsStore)) {
  connect(menus_.miTrenn, &QAction::triggered, this, [this] { ApplySeparator(); });
}

bool PictureSetMenu::LoadPictureSet() {
  const auto set = ::LoadPictureSet(ProgramFolder, PictureFolder);
  if (!set) return false;  // the board keeps the pictures it shows
  BoardPictures pictures;
  pictures.red = QPixmap::fromImage(set->red);
  pictures.yellow = QPixmap::fromImage(set->yellow);
  pictures.back = QPixmap::fromImage(set->back);
  pictures.smallRed = QPixmap::fromImage(set->smallRed);
  pictures.smallYellow = QPixmap::fromImage(set->smallYellow);
  pictures.draw = DrawingOf(*set);
  board_.SetPictures(pictures);
  return true;
}

void PictureSetMenu::BuildSetMenu(const std::vector<PictureSetEntry>& sets) {
  for (const PictureSetEntry& set : sets) {
    const QString caption = QString("Set%1").arg(set.number);
    QAction* entry = menus_.miLayout->addAction(caption);
    entry->setObjectName("mi" + caption);
    // ChoosePictureSet reads the number back from here, so the caption is never parsed.
    entry->setData(set.number);
    entry->setCheckable(true);
    entry->setChecked(caption == QString::fromStdString(CurrentSetName));
    menus_.pictureSets->addAction(entry);
    connect(entry, &QAction::triggered, this, [this, entry] { ChoosePictureSet(entry); });
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

void PictureSetMenu::ChoosePictureSet(QAction* entry) {
  entry->setChecked(true);
  const int number = entry->data().toInt();
  CurrentSetName = "set" + std::to_string(number);
  // The folder must be set before LoadPictureSet runs, since that takes its path from
  // PictureFolder.
  PictureFolder = PictureFolderOf(number);
  const int gap = ReadPictureSetGap(settingsStore_(), number);
  LoadPictureSet();
  // Flipping the check mark is enough because it mirrors the board's gap: with a gap of 1 shown
  // and 0 stored, the mark goes off and ApplySeparator sets 0. The explicit call is needed since
  // setChecked does not emit triggered, the signal the constructor connects.
  if (gap != board_.CellGap()) {
    menus_.miTrenn->setChecked(!menus_.miTrenn->isChecked());
    ApplySeparator();
  }
  // When the gap is unchanged ApplySeparator is skipped, and this is the only redraw requested
  // here.
  board_.RedrawBoard(false);
}

void PictureSetMenu::ApplySeparator() {
  board_.SetCellGap(menus_.miTrenn->isChecked() ? 1 : 0);
  board_.RedrawBoard(false);
}
