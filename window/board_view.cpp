#include "board_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "position.h"

CellImage::CellImage(int column, int slot, QWidget* parent)
    : QLabel(parent), column_(column), slot_(slot) {
  setScaledContents(true);
}

void CellImage::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(column_, slot_);
}

namespace {

// One bracket stroke: from `from` towards `to`, the end point itself not drawn.
void DrawStroke(QPainter& painter, QPoint from, QPoint to) {
  const int dx = (to.x() > from.x()) - (to.x() < from.x());
  const int dy = (to.y() > from.y()) - (to.y() < from.y());
  for (QPoint p = from; p != to; p += QPoint(dx, dy)) painter.drawPoint(p);
}

}  // namespace

void DrawLastMoveMarker(QPixmap& picture) {
  const int w = picture.width();
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::white, 1));
  painter.setBrush(Qt::white);
  DrawStroke(painter, {w - 3, w - 3}, {w - 8, w - 3});
  DrawStroke(painter, {w - 3, w - 3}, {w - 3, w - 8});
  DrawStroke(painter, {w - 3, 2}, {w - 8, 2});
  DrawStroke(painter, {w - 3, 2}, {w - 3, 7});
  DrawStroke(painter, {2, w - 3}, {7, w - 3});
  DrawStroke(painter, {2, w - 3}, {2, w - 8});
  DrawStroke(painter, {2, 2}, {7, 2});
  DrawStroke(painter, {2, 3}, {2, 7});
}

BoardView::BoardView(QWidget* window, int x, int y, QLabel* sidePicture)
    : QWidget(window), sidePicture_(sidePicture) {
  setObjectName("pnlBoard");
  setGeometry(x, y, PanelWidth, PanelHeight);
  setAutoFillBackground(true);
  setCursor(Qt::CrossCursor);
  cellSize_ = PanelWidth / 7;
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 1; slot <= 6; ++slot) {
      auto* cell = new CellImage(column, slot, this);
      cell->setObjectName(QString("CellImage%1%2").arg(column).arg(slot));
      cell->setGeometry((column - 1) * cellSize_ + 2, (slot - 1) * cellSize_ + 2,
                        cellSize_ - cellGap_, cellSize_ - cellGap_);
      connect(cell, &CellImage::clicked, this, &BoardView::cellClicked);
      cells_[Index(column, slot)] = cell;
    }
    auto* button = new QPushButton(QString("&%1").arg(column), window);
    button->setObjectName(QString("ColumnButton%1").arg(column));
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(cellSize_ * (column - 1) + 3, y + PanelHeight + 1, cellSize_ + 1, 20);
    connect(button, &QPushButton::clicked, this, [this, column] { emit columnButtonClicked(column); });
    columnButtons_[column - 1] = button;
  }
  blinkTimer_.setInterval(BlinkIntervalMs);
  connect(&blinkTimer_, &QTimer::timeout, this, &BoardView::BlinkTick);
  SetPictures(DrawBuiltInPictures(cellSize_));
}

void BoardView::SetColumnButtonHeight(int height) {
  for (QPushButton* button : columnButtons_) button->resize(button->width(), height);
}

void BoardView::SetCellGap(int gap) {
  cellGap_ = gap;
  for (int column = 1; column <= 7; ++column)
    for (int slot = 1; slot <= 6; ++slot)
      Cell(column, slot)->setGeometry((column - 1) * cellSize_ + 2, (slot - 1) * cellSize_ + 2,
                                      cellSize_ - cellGap_, cellSize_ - cellGap_);
}

void BoardView::SetPictures(const BoardPictures& pictures) {
  pictures_ = pictures;
  lastPlainPicture_ = pictures_.back;
}

void BoardView::SetCellPicture(int column, int slot, const QPixmap& picture) {
  CellImage* cell = Cell(column, slot);
  // Each cell holds its own copy at its displayed size, so the marker is drawn in cell pixels.
  cell->setPixmap(picture.scaled(cell->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void BoardView::ShowCell(int column, int slot, int content) {
  SetCellPicture(column, slot, pictures_.Disc(content));
}

void BoardView::ShowSideToMove(int colour) {
  sidePicture_->setPixmap(colour == Yellow ? pictures_.smallYellow : pictures_.smallRed);
}

void BoardView::MarkLastMove(int column, int slot, MarkMode mode) {
  if (mode != MarkMode::Redraw) {
    if (MoveCount > 0 && lastColumn_ > 0 && lastSlot_ > 0)
      SetCellPicture(lastColumn_, lastSlot_, mode == MarkMode::TakeBack ? pictures_.back : lastPlainPicture_);
    lastColumn_ = column;
    lastSlot_ = slot;
    lastPlainPicture_ = SideToMove ? pictures_.yellow : pictures_.red;
  }
  if (showLastMove_ && column >= 1 && column <= 7 && slot >= 1 && slot <= 6) DrawMarker(column, slot);
}

void BoardView::DrawMarker(int column, int slot) {
  CellImage* cell = Cell(column, slot);
  QPixmap picture = cell->pixmap();
  if (picture.isNull()) return;
  DrawLastMoveMarker(picture);
  cell->setPixmap(picture);
}

void BoardView::ClearLastMove() {
  lastColumn_ = -1;
  lastSlot_ = -1;
  lastPlainPicture_ = pictures_.back;
}

void BoardView::RedrawBoard(bool emptyFirst) {
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 1; slot <= 6; ++slot) {
      if (emptyFirst) ::Cell(column, slot) = Empty;
      ShowCell(column, slot, ::Cell(column, slot));
    }
  }
  ShowSideToMove(SideToMove ? Yellow : Red);
  if (showLastMove_) MarkLastMove(lastColumn_, lastSlot_, MarkMode::Redraw);
}

void BoardView::SetShowLastMove(bool on) {
  showLastMove_ = on;
  if (on) {
    MarkLastMove(lastColumn_, lastSlot_, MarkMode::Redraw);
  } else if (MoveCount > 0 && lastColumn_ > 0 && lastSlot_ > 0) {
    SetCellPicture(lastColumn_, lastSlot_, lastPlainPicture_);
  }
}

void BoardView::SetBlinkPicture(int colour) { blinkPicture_ = pictures_.Disc(colour); }

void BoardView::StartWinBlink(const std::vector<std::pair<int, int>>& winningCells) {
  blinkCells_ = winningCells;
  blinkPhase_ = false;
  blinkCount_ = 0;
  SetBoardCursor(Qt::ArrowCursor);
  blinkTimer_.start();
  emit blinkRunningChanged(true);
}

void BoardView::StopWinBlink() {
  if (!blinkTimer_.isActive()) return;
  blinkTimer_.stop();
  blinkCount_ = 0;
  emit blinkRunningChanged(false);
}

void BoardView::BlinkTick() {
  emit takeBackAvailable(false);
  for (const auto& [column, slot] : blinkCells_)
    SetCellPicture(column, slot, blinkPhase_ ? blinkPicture_ : pictures_.back);
  if (blinkPhase_ && ++blinkCount_ > 4) {
    blinkCount_ = 0;
    blinkTimer_.stop();
    emit blinkRunningChanged(false);
    emit takeBackAvailable(true);
    MarkLastMove(lastColumn_, lastSlot_, MarkMode::Redraw);
  }
  blinkPhase_ = !blinkPhase_;
}

void BoardView::SetBoardCursor(Qt::CursorShape shape) { setCursor(shape); }
