// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/review_list.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "engine/services/game_review.h"
#include "engine/services/message_texts.h"

namespace {

// The last column takes the rest of the width.
constexpr int ColumnWidths[ReviewList::ColumnCount - 1] = {32, 42, 50, 64, 64, 54};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// An empty text means the move was no mistake, "?" a mistake whose better columns are not known.
// Otherwise the columns are listed from 1 to 7, so better moves in 3 and 5 give "3 5".
QString BetterColumns(const ReviewedMove& move) {
  if (!move.mistake) return QString();
  if (!move.betterKnown) return "?";
  QStringList columns;
  for (int column = 1; column <= 7; ++column)
    if (move.Better(column)) columns << QString::number(column);
  return columns.join(' ');
}

}  // namespace

ReviewList::ReviewList(QWidget* parent) : QFrame(parent) {
  setObjectName("pnlReview");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  rows_ = new QTreeWidget(this);
  rows_->setObjectName("lstReview");
  rows_->setColumnCount(ColumnCount);
  rows_->setRootIsDecorated(false);
  rows_->setUniformRowHeights(true);
  rows_->setAlternatingRowColors(true);
  rows_->setSelectionMode(QAbstractItemView::SingleSelection);
  rows_->setFocusPolicy(Qt::NoFocus);  // the board keys stay with the hidden key field
  // The last section takes whatever the others leave, so FitColumns sets widths for the other
  // columns only.
  rows_->header()->setStretchLastSection(true);
  rows_->header()->setSectionsMovable(false);
  for (int column = 0; column < ColumnCount - 1; ++column) rows_->setColumnWidth(column, ColumnWidths[column]);
  rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(rows_);
  // Whichever cell is clicked, the ply comes from the number column's user data, where ShowReview
  // stores it.
  connect(rows_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { emit moveChosen(item->data(Number, Qt::UserRole).toInt()); });
  ApplyTexts();
}

void ReviewList::ApplyTexts() {
  // The titles must stand in the order of the Column enum, since rows and widths are addressed by
  // those values.
  rows_->setHeaderLabels({Text(MessageText("_reviewmove")), Text(MessageText("_reviewcolour")),
                          Text(MessageText("_reviewcolumn")), Text(MessageText("_reviewbefore")),
                          Text(MessageText("_reviewafter")), Text(MessageText("_reviewmistake")),
                          Text(MessageText("_reviewbetter"))});
  // Rebuilds the rows so that their colour names change language too. The temporary pointer keeps
  // the review alive during the call, and passing the stored object itself lets ShowReview skip
  // the copy.
  if (shown_) ShowReview(*std::shared_ptr<const GameReview>(shown_));
  FitColumns();
}

void ReviewList::FitColumns() {
  // Every title and text whole: the design's widths where they are enough, wider where a
  // title or a colour's name needs it. When that leaves the last column too little room for
  // its own title, the columns wider than their texts give up their spare pixels.
  const QFontMetrics header(rows_->header()->font());
  const QFontMetrics cells(rows_->font());
  const int margin = 2 * rows_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 6;
  int need[ColumnCount];
  for (int column = 0; column < ColumnCount; ++column) {
    int width = header.horizontalAdvance(rows_->headerItem()->text(column));
    // Both colour names are measured even when no row shows them yet, so the width already suits
    // the first rows.
    if (column == Colour)
      for (const char* key : {"_yellow", "_red"})
        width = std::max(width, cells.horizontalAdvance(Text(MessageText(key))));
    for (int row = 0; row < rows_->topLevelItemCount(); ++row)
      width = std::max(width, cells.horizontalAdvance(rows_->topLevelItem(row)->text(column)));
    need[column] = width + margin;
  }
  // The design's widths grow with the text when the window makes it larger.
  const qreal textScale = rows_->font().pointSizeF() / QApplication::font().pointSizeF();
  int widths[ColumnCount - 1];
  int used = 0;
  // No width starts below its need, so the spare pixels computed below cannot be negative.
  for (int column = 0; column < ColumnCount - 1; ++column)
    used += widths[column] = std::max(int(ColumnWidths[column] * textScale), need[column]);
  // The 4 stands for the layout's left and right margins of 2 pixels each.
  const int room = width() - 4 - 2 * rows_->frameWidth();
  // Takes pixels from right to left until the last column fits. With room 360, used 340 and a last
  // need of 50, 30 are missing: a column of 54 needing 40 gives 14, the next of 64 needing 50
  // gives 14, and a third gives the last 2. If all spare pixels are too few, the last column stays
  // short.
  for (int column = ColumnCount - 2; column >= 0 && used + need[ColumnCount - 1] > room; --column) {
    const int spare = std::min(widths[column] - need[column], used + need[ColumnCount - 1] - room);
    widths[column] -= spare;
    used -= spare;
  }
  for (int column = 0; column < ColumnCount - 1; ++column) rows_->setColumnWidth(column, widths[column]);
}

void ReviewList::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitColumns();
}

// Each fit starts again from the design's widths, so columns narrowed in a small list regain their
// pixels when it grows.
void ReviewList::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitColumns();
}

void ReviewList::ShowReview(const GameReview& review) {
  // Keeps a copy of its own, so the caller's review need not outlive the call.
  if (shown_.get() != &review) shown_ = std::make_shared<const GameReview>(review);
  moves_ = review.moves;
  // The selection is remembered as a row index because clear() deletes the items; -1 means that
  // nothing was selected.
  const int selected = rows_->currentItem() ? rows_->indexOfTopLevelItem(rows_->currentItem()) : -1;
  rows_->clear();
  const QColor mistakeColour(255, 205, 205);
  for (const ReviewedMove& move : review.plies) {
    auto* item = new QTreeWidgetItem(rows_);
    item->setData(Number, Qt::UserRole, move.ply);
    item->setText(Number, QString::number(move.ply));
    // Yellow moves first, so odd plies are yellow and even ones red.
    item->setText(Colour, Text(MessageText(move.ply % 2 == 1 ? "_yellow" : "_red")));
    item->setText(Played, QString::number(move.column));
    item->setText(Before, Text(ReviewValueText(move.before)));
    item->setText(After, Text(ReviewValueText(move.after)));
    item->setText(Mistake, move.mistake ? MistakeMark : "");
    item->setText(Better, BetterColumns(move));
    for (int column : {Number, Played, Mistake}) item->setTextAlignment(column, Qt::AlignCenter);
    if (move.mistake)
      for (int column = 0; column < ColumnCount; ++column) item->setBackground(column, mistakeColour);
  }
  // A shorter new list drops the selection. Setting the current item emits no itemClicked, so
  // refilling the list never asks for a position.
  if (selected >= 0 && selected < rows_->topLevelItemCount()) rows_->setCurrentItem(rows_->topLevelItem(selected));
  FitColumns();
}

// Dropping the stored review as well keeps a later ApplyTexts from bringing the old rows back.
void ReviewList::Clear() {
  shown_.reset();
  moves_.clear();
  rows_->clear();
}

QIcon DrawReviewIcon() {
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(60, 60, 60), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(2.5, 1.5, 15, 17));
  // The lines lie 3 pixels apart, from y 4.5 to 16.5; the thicker red one is the middle row at
  // 10.5.
  for (int row = 0; row < 5; ++row) {
    const qreal y = 4.5 + 3 * row;
    painter.setPen(QPen(row == 2 ? QColor(200, 30, 30) : QColor(90, 90, 90), row == 2 ? 2 : 1));
    painter.drawLine(QPointF(5, y), QPointF(15, y));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(230, 200, 0));
  // Drawn last, so that the disc covers the right ends of the lower lines and the sheet's corner.
  painter.drawEllipse(QRectF(11, 11, 8, 8));
  return QIcon(picture);
}
