// The board picture sets of the main window: loading a set's five pictures, the set menu,
// choosing a set, and the separator lines between the cells.
#include <QApplication>

#include "main_window.h"
#include "paths.h"
#include "picture_set.h"

bool Tmainform::LoadPictureSet() {
  const auto set = ::LoadPictureSet(ProgramFolder, PictureFolder);
  if (!set) return false;  // the board keeps the pictures it shows
  BoardPictures pictures;
  pictures.red = QPixmap::fromImage(set->red);
  pictures.yellow = QPixmap::fromImage(set->yellow);
  pictures.back = QPixmap::fromImage(set->back);
  pictures.smallRed = QPixmap::fromImage(set->smallRed);
  pictures.smallYellow = QPixmap::fromImage(set->smallYellow);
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
    connect(entry, &QAction::triggered, this, [this, entry] { miSetClick(entry); });
    ProcessEvents();
  }
}

void Tmainform::miSetClick(QAction* entry) {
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
