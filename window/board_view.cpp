// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/board_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "settings/picture_set.h"

CellImage::CellImage(int column, int slot, QWidget* parent) : QLabel(parent), column_(column), slot_(slot) {
  setScaledContents(true);
  // Without tracking, moves would arrive only while a button is held, and the hover disc could not
  // follow the pointer.
  setMouseTracking(true);
}

void CellImage::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The cell that took the press also gets the release, so dragging off it before letting go
  // cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(column_, slot_);
}

void DrawLastMoveMarker(QPixmap& picture) {
  const qreal w = picture.deviceIndependentSize().width();
  // The painter works in device-independent units, so a dense picture gets the same marker. For w
  // = 50, u is 1, near 2 and far 47, and the lower right horizontal arm covers 43 to 48; for w =
  // 100 all of these double.
  const qreal u = w / BoardView::DesignCellSize;  // one pixel of the 50-pixel marker
  const qreal near = 2 * u, far = w - 3 * u, arm = 5 * u;
  QPainter painter(&picture);
  const QColor white(Qt::white);
  // Each corner: a horizontal and a vertical arm from the corner point inwards.
  painter.fillRect(QRectF(far - arm + u, far, arm, u), white);  // lower right
  painter.fillRect(QRectF(far, far - arm + u, u, arm), white);
  painter.fillRect(QRectF(far - arm + u, near, arm, u), white);  // upper right
  painter.fillRect(QRectF(far, near, u, arm), white);
  painter.fillRect(QRectF(near, far, arm, u), white);  // lower left
  painter.fillRect(QRectF(near, far - arm + u, u, arm), white);
  painter.fillRect(QRectF(near, near, arm, u), white);  // upper left
  painter.fillRect(QRectF(near, near, u, arm), white);
}

BoardView::BoardView(QWidget* window, int x, int y, QLabel* sidePicture)
    : QWidget(window), window_(window), top_(y), sidePicture_(sidePicture) {
  setObjectName("pnlBoard");
  setGeometry(x, y, PanelWidth, PanelHeight);
  setAutoFillBackground(true);
  setCursor(Qt::CrossCursor);
  // 354 / 7 is 50 in whole numbers; the 4 left over are the border.
  cellSize_ = PanelWidth / 7;
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 1; slot <= 6; ++slot) {
      auto* cell = new CellImage(column, slot, this);
      cell->setObjectName(QString("CellImage%1%2").arg(column).arg(slot));
      // The pointer's moves go to the cells and not to the panel, so the panel watches them
      // through eventFilter.
      cell->installEventFilter(this);
      connect(cell, &CellImage::clicked, this, &BoardView::cellClicked);
      cells_[Index(column, slot)] = cell;
    }
    auto* button = new QPushButton(QString("&%1").arg(column), window);
    button->setObjectName(QString("ColumnButton%1").arg(column));
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(cellSize_ + 1, 20);
    connect(button, &QPushButton::clicked, this, [this, column] { emit columnButtonClicked(column); });
    columnButtons_[column - 1] = button;
  }
  fall_ = new DiscAnimation(this);  // over the cells, under the hint and the hover disc
  overlay_ = new BoardOverlay(this);
  // LayOutCells uses the cells, the buttons, the fall and the overlay without a check, so all must
  // exist by now.
  LayOutCells();
  blinkTimer_.setInterval(BlinkIntervalMs);
  connect(&blinkTimer_, &QTimer::timeout, this, &BoardView::BlinkTick);
  SetPictures(DrawBuiltInPictures(cellSize_));
}

void BoardView::LayOutCells() {
  // A running fall was started with the old cell positions, so it ends before they change.
  fall_->Finish();
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 1; slot <= 6; ++slot)
      Cell(column, slot)->setGeometry(CellGeometry(column, slot, cellSize_, cellGap_));
    QPushButton* button = columnButtons_[column - 1];
    // The buttons are the window's children, hence the panel's offset. With 50-pixel cells and the
    // panel at x = 2, button 3 starts at 103 and is 51 wide, sharing one pixel with button 4 at
    // 153.
    button->setGeometry(cellSize_ * (column - 1) + x() + 1, top_ + height() + 1, cellSize_ + 1, button->height());
  }
  overlay_->setGeometry(rect());
  overlay_->raise();
}

void BoardView::SetColumnButtonHeight(int height) {
  for (QPushButton* button : columnButtons_) button->resize(button->width(), height);
}

void BoardView::SetCellGap(int gap) {
  cellGap_ = gap;
  LayOutCells();
  RenderCellPictures();
}

void BoardView::SetCellSize(int size) {
  size = qMax(size, int(DesignCellSize));
  if (size == cellSize_) return;
  cellSize_ = size;
  // The panel is resized before the layout, which reads its height for the buttons and its
  // rectangle for the overlay.
  resize(PanelSize(size));
  LayOutCells();
  RenderCellPictures();
  RedrawBoard(false);
}

void BoardView::MoveTo(QPoint topLeft) {
  if (pos() == topLeft) return;
  move(topLeft);
  // LayOutCells places the buttons by top_, so it must be current first.
  top_ = topLeft.y();
  LayOutCells();
}

void BoardView::SetPictures(const BoardPictures& pictures) {
  pictures_ = pictures;
  RenderCellPictures();
}

// Makes the pictures but does not hand them to the cells, which keep their old ones until they are
// drawn again; SetCellSize and FollowPixelRatio therefore call RedrawBoard afterwards.
void BoardView::RenderCellPictures() {
  fall_->Finish();
  renderedRatio_ = devicePixelRatioF();
  const int edge = cellSize_ - cellGap_;
  for (const int content : {Red, Empty, Yellow})
    cellPictures_[content + 1] = pictures_.CellPicture(content, edge, renderedRatio_);
  RefreshOverlay();
}

void BoardView::FollowPixelRatio() {
  if (qFuzzyCompare(renderedRatio_, devicePixelRatioF())) return;
  RenderCellPictures();
  RedrawBoard(false);
}

void BoardView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The pictures made before the panel was shown may have another density than the screen it
  // appears on.
  FollowPixelRatio();
}

// Changes the picture and leaves shown_ alone, so LandingSlot does not take a cell blanked by the
// win blink for a free one. Contents run from -1 to 1, and adding 1 gives the index.
void BoardView::SetCellPicture(int column, int slot, int content) {
  Cell(column, slot)->setPixmap(cellPictures_[content + 1]);
}

void BoardView::ShowCell(int column, int slot, int content) {
  // A disc taken back while it still falls, or a board redrawn under it, ends the fall.
  if (fall_->Running() && column == fall_->Column() && content == Empty) fall_->Finish();
  // The plain picture also wipes a last-move marker in this cell.
  SetCellPicture(column, slot, content);
  int& shown = shown_[Index(column, slot)];
  // Any change of the position ends the hint that was given for it.
  if (shown != content) hintColumn_ = 0;
  shown = content;
}

void BoardView::ShowSideToMove(int colour) {
  sidePicture_->setPixmap(colour == Yellow ? pictures_.smallYellow : pictures_.smallRed);
  sideShown_ = colour == Yellow ? Yellow : Red;
  RefreshOverlay();
}

// Searches upwards from the bottom slot 6 and returns 0 for a full column. With discs in 6 and 5
// the result is 4.
int BoardView::LandingSlot(int column) const {
  int slot = 6;
  while (slot >= 1 && shown_[Index(column, slot)] != Empty) --slot;
  return slot;
}

void BoardView::MarkLastMove(int column, int slot, MarkMode mode) {
  // A new move gives the formerly marked cell its plain disc back, and a take-back empties it.
  // This must come before the fields are overwritten with the new cell. Redraw leaves the memory
  // as it is and only paints.
  if (mode != MarkMode::Redraw) {
    if (MainEngine.MoveCount > 0 && lastColumn_ > 0 && lastSlot_ > 0)
      SetCellPicture(lastColumn_, lastSlot_, mode == MarkMode::TakeBack ? Empty : lastPlainContent_);
    lastColumn_ = column;
    lastSlot_ = slot;
    // The disc is on the board by now, whether it was just played or is the one before a
    // move taken back.
    const bool onBoard = column >= 1 && column <= 7 && slot >= 1 && slot <= 6;
    // The content is taken from the engine because the cell's own picture may soon carry the
    // marker.
    lastPlainContent_ = onBoard ? MainEngine.Cell(column, slot) : Empty;
  }
  if (showLastMove_ && column >= 1 && column <= 7 && slot >= 1 && slot <= 6) DrawMarker(column, slot);
}

void BoardView::DrawMarker(int column, int slot) {
  CellImage* cell = Cell(column, slot);
  // This is a copy that detaches when painted on, so the shared picture in cellPictures_ stays
  // without a marker.
  QPixmap picture = cell->pixmap();
  if (picture.isNull()) return;
  DrawLastMoveMarker(picture);
  cell->setPixmap(picture);
}

// Only forgets the cell; nothing is repainted here.
void BoardView::ClearLastMove() {
  lastColumn_ = -1;
  lastSlot_ = -1;
  lastPlainContent_ = Empty;
}

void BoardView::RedrawBoard(bool emptyFirst) {
  fall_->Finish();
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 1; slot <= 6; ++slot) {
      // This empties the cells of the engine's position itself, not just the display; its move
      // count and side to move are not touched here.
      if (emptyFirst) MainEngine.Cell(column, slot) = Empty;
      ShowCell(column, slot, MainEngine.Cell(column, slot));
    }
  }
  // Follows the cells because it refreshes the overlay, which reads shown_. The marker comes last,
  // since ShowCell would wipe it.
  ShowSideToMove(MainEngine.SideToMove ? Yellow : Red);
  if (showLastMove_) MarkLastMove(lastColumn_, lastSlot_, MarkMode::Redraw);
}

void BoardView::SetShowLastMove(bool on) {
  showLastMove_ = on;
  // MarkLastMove records the cell even while the marker is off, so it can be drawn at once here.
  if (on) {
    MarkLastMove(lastColumn_, lastSlot_, MarkMode::Redraw);
  } else if (MainEngine.MoveCount > 0 && lastColumn_ > 0 && lastSlot_ > 0) {
    SetCellPicture(lastColumn_, lastSlot_, lastPlainContent_);
  }
}

void BoardView::SetBlinkPicture(int colour) { blinkContent_ = colour; }

void BoardView::StartWinBlink(const std::vector<std::pair<int, int>>& winningCells) {
  blinkCells_ = winningCells;
  // The first tick blanks the cells and the second shows them in the colour given to
  // SetBlinkPicture.
  blinkPhase_ = false;
  blinkCount_ = 0;
  SetBoardCursor(Qt::ArrowCursor);
  blinkTimer_.start();
  emit blinkRunningChanged(true);
  RefreshOverlay();
}

void BoardView::StopWinBlink() {
  // Without a running blink no signal is sent.
  if (!blinkTimer_.isActive()) return;
  blinkTimer_.stop();
  blinkCount_ = 0;
  emit blinkRunningChanged(false);
  RefreshOverlay();
}

void BoardView::BlinkTick() {
  emit takeBackAvailable(false);
  for (const auto& [column, slot] : blinkCells_) SetCellPicture(column, slot, blinkPhase_ ? blinkContent_ : Empty);
  // Only ticks that show the discs are counted. The fifth of them, the tenth tick in all, ends the
  // blink after about 1.7 seconds with the discs visible.
  if (blinkPhase_ && ++blinkCount_ > 4) {
    blinkCount_ = 0;
    blinkTimer_.stop();
    emit blinkRunningChanged(false);
    emit takeBackAvailable(true);
    // The blink may have drawn over the marked cell.
    MarkLastMove(lastColumn_, lastSlot_, MarkMode::Redraw);
  }
  blinkPhase_ = !blinkPhase_;
}

void BoardView::SetBoardCursor(Qt::CursorShape shape) {
  setCursor(shape);
  // The pointer's shape decides whether the hover disc shows, so the overlay must follow it.
  RefreshOverlay();
}

void BoardView::AnimateDrop(int column, int slot, int colour) {
  if (column < 1 || column > 7 || slot < 1 || slot > 6 || colour == Empty) return;
  // The fall starts at the column's top cell, whatever slot it ends in.
  fall_->Drop(column, slot, Cell(column, 1)->geometry().topLeft(), cellSize_, cellSize_ - cellGap_,
              cellPictures_[colour + 1], cellPictures_[Empty + 1]);
}

// ---- Hint and hover -----------------------------------------------------------------------

void BoardView::ShowHint(int column) {
  // An invalid or full column also removes an earlier hint.
  if (column < 1 || column > 7 || LandingSlot(column) == 0) return ClearHint();
  hintColumn_ = column;
  RefreshOverlay();
}

void BoardView::ClearHint() {
  hintColumn_ = 0;
  RefreshOverlay();
}

void BoardView::RefreshOverlay() {
  if (!overlay_) return;
  // Hint and hover both show the disc of the side to move.
  const QPixmap& ownDisc = cellPictures_[sideShown_ + 1];
  if (hintColumn_ && LandingSlot(hintColumn_) == 0) hintColumn_ = 0;
  if (hintColumn_) {
    const int slot = LandingSlot(hintColumn_);
    overlay_->SetHint({hintColumn_, slot}, Cell(hintColumn_, slot)->geometry(), ownDisc);
  } else {
    overlay_->SetHint({0, 0}, QRect(), QPixmap());
  }
  // The range test must come first: off the board the column is 0, and LandingSlot would read
  // index -1. An unset clickWouldPlay_ counts as no, as calling an empty function would throw.
  const int column = hoverColumn_;
  // While the engine thinks (its busy pointer is on the board) a click would stop it and
  // play for it: the board does not invite one.
  const bool plays = column >= 1 && column <= 7 && LandingSlot(column) != 0 && !BlinkRunning() &&
                     cursor().shape() != Qt::WaitCursor && clickWouldPlay_ && clickWouldPlay_(column);
  if (plays) {
    const int slot = LandingSlot(column);
    overlay_->SetHover({column, slot}, Cell(column, slot)->geometry(), ownDisc);
  } else {
    overlay_->SetHover({0, 0}, QRect(), QPixmap());
  }
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    // The hover disc depends on the column alone, so moves within one need no refresh. The event
    // still goes on to the cell.
    if (auto* cell = qobject_cast<CellImage*>(watched); cell && cell->column() != hoverColumn_) {
      hoverColumn_ = cell->column();
      RefreshOverlay();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void BoardView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // Passing from cell to cell does not leave the panel, so this runs once the pointer is off the
  // board.
  hoverColumn_ = 0;
  RefreshOverlay();
}
