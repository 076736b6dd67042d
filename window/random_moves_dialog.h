// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "neu mit &3 HZ": the dialog that asks for the number of random opening plies (1 to 9) and
// the wanted outcomes "+", "-" and "=". Created once at start; its boxes and choice stay as
// they are between showings. More than one ply needs the position databases, so the
// buttons follow which database files exist below the program folder.
#pragma once

#include <QDialog>
#include <QFontMetrics>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

class TfrmRandomMoves : public QDialog {
  Q_OBJECT

 public:
  static constexpr int PlyChoices = 9;

  // The database files below ProgramFolder are looked for once, here.
  explicit TfrmRandomMoves(QWidget* parent = nullptr);

  // The tag of the selected number button (plies minus one); 0 until one is selected.
  int ChosenCount() const { return chosenCount_; }
  // Selects the number button of `tag` (0..8), as the settings do at the first showing.
  void SelectCount(int tag);
  // 2 for "+", plus 4 for "-", plus 8 for "=".
  int RandomWanted() const;
  void SetWanted(bool win, bool loss, bool draw);

  // The cancel button's text in the current language.
  void ApplyTexts();
  // The client width that shows `title` whole in the title bar: the design's 225 pixels or
  // more for a longer title.
  static int WidthForTitle(const QString& title, const QFontMetrics& metrics);

  QCheckBox* chkWin;
  QCheckBox* chkLost;
  QCheckBox* chkDraw;
  QWidget* pnlRandomMoves;
  QRadioButton* rdbNumbers[PlyChoices];
  QPushButton* btnOk;
  QPushButton* btnCancel;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void SetChosenCount(int tag);
  void UpdateOk();

  bool hasDatabase8_;
  bool hasDatabase10_;
  int chosenCount_ = 0;
};
