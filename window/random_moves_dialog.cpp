// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/random_moves_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "window/opening_ply.h"

namespace {

constexpr int DesignWidth = 225;
constexpr int DesignHeight = 116;
// What a title bar takes beside its text: the icon, the close button, the margins.
constexpr int TitleBarExtra = 110;
constexpr int BoxWidth = 33;
constexpr int BoxHeight = 17;
constexpr int RowTops[3] = {8, 32, 56};
constexpr int ColumnLefts[3] = {4, 52, 110};

bool DatabaseExists(const char* discs) { return QFileInfo::exists(QString::fromStdString(BookFilePath(discs))); }

}  // namespace

TfrmRandomMoves::TfrmRandomMoves(QWidget* parent)
    : QDialog(parent), hasDatabase8_(DatabaseExists("8")), hasDatabase10_(DatabaseExists("10")) {
  setObjectName(QStringLiteral("frmRandomMoves"));
  setModal(true);
  setFixedSize(DesignWidth, DesignHeight);

  auto* boxes = new QWidget(this);
  boxes->setGeometry(0, 0, 45, 80);
  const struct {
    QCheckBox** box;
    const char* name;
    const char* caption;
  } boxTable[] = {{&chkWin, "chkWin", "+"}, {&chkLost, "chkLost", "-"}, {&chkDraw, "chkDraw", "="}};
  for (int row = 0; row < 3; ++row) {
    QCheckBox* box = new QCheckBox(QString::fromLatin1(boxTable[row].caption), boxes);
    box->setObjectName(QString::fromLatin1(boxTable[row].name));
    box->setGeometry(8, RowTops[row], BoxWidth, BoxHeight);
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, &TfrmRandomMoves::UpdateOk);
    *boxTable[row].box = box;
  }

  pnlRandomMoves = new QWidget(this);
  pnlRandomMoves->setObjectName(QStringLiteral("pnlRandomMoves"));
  pnlRandomMoves->setGeometry(48, 0, 177, 80);
  for (int tag = 0; tag < PlyChoices; ++tag) {
    auto* button = new QRadioButton(QStringLiteral("&%1").arg(tag + 1), pnlRandomMoves);
    button->setObjectName(QStringLiteral("rdbNumbers%1").arg(tag + 1));
    button->setGeometry(ColumnLefts[tag / 3], RowTops[tag % 3], BoxWidth, BoxHeight);
    // One ply is the window's own choice; the engine values two to eight plies through the
    // 8-disc database and nine plies through the 10-disc one.
    button->setEnabled(tag == 0 || (tag < 8 ? hasDatabase8_ : hasDatabase10_));
    connect(button, &QRadioButton::clicked, this, [this, tag] { SetChosenCount(tag); });
    rdbNumbers[tag] = button;
  }

  btnOk = new QPushButton(QStringLiteral("OK"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setGeometry(40, 84, 75, 25);
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

  // QDialog closes with Cancel on Esc by itself.
  btnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(125, 84, 75, 25);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  UpdateOk();
}

void TfrmRandomMoves::ApplyTexts() {
  const std::string& text = MessageText("_cancelbutton");
  // Before any language is loaded the design's text stays.
  if (!text.empty()) btnCancel->setText(QString::fromStdString(text));
}

int TfrmRandomMoves::WidthForTitle(const QString& title, const QFontMetrics& metrics) {
  return std::max(DesignWidth, metrics.horizontalAdvance(title) + TitleBarExtra);
}

void TfrmRandomMoves::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The title follows the menu entry's caption, which is longer in some languages.
  if (event->type() == QEvent::WindowTitleChange) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);  // as most title bars draw it: the wider measure
    setFixedSize(WidthForTitle(windowTitle(), QFontMetrics(titleFont)), DesignHeight);
  }
}

void TfrmRandomMoves::SetChosenCount(int tag) { chosenCount_ = tag; }

void TfrmRandomMoves::SelectCount(int tag) {
  if (tag < 0 || tag >= PlyChoices) return;
  rdbNumbers[tag]->setChecked(true);
  SetChosenCount(tag);
}

int TfrmRandomMoves::RandomWanted() const {
  return (chkWin->isChecked() ? RandomWantsWin : 0) | (chkLost->isChecked() ? RandomWantsLoss : 0) |
         (chkDraw->isChecked() ? RandomWantsDraw : 0);
}

void TfrmRandomMoves::SetWanted(bool win, bool loss, bool draw) {
  chkWin->setChecked(win);
  chkLost->setChecked(loss);
  chkDraw->setChecked(draw);
}

void TfrmRandomMoves::UpdateOk() {
  // Without a database nothing can be valued; without a wanted outcome no opening could
  // ever be accepted, so OK stays off instead of starting an endless search.
  btnOk->setEnabled((hasDatabase8_ || hasDatabase10_) && RandomWanted() != 0);
}
