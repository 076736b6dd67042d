// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board panel pnlBoard: 42 picture cells, the seven column buttons under it, the
// side-to-move picture, the last-move marker and the win blink. Over the cells lie the
// hint's mark and the faint disc where a click would play. The board grows with the window:
// the cells are square and never smaller than the 50 pixels of the design.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "window/board_overlay.h"
#include "window/disc_animation.h"
#include "window/pictures.h"

// One picture cell of the board; its tag is (column-1)*6 + (slot-1).
class CellImage : public QLabel {
  Q_OBJECT
 public:
  CellImage(int column, int slot, QWidget* parent);
  int column() const { return column_; }
  int slot() const { return slot_; }

 signals:
  void clicked(int column, int slot);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int column_;
  int slot_;
};

class BoardView : public QWidget {
  Q_OBJECT
 public:
  enum class MarkMode { NewMove, TakeBack, Redraw };
  static constexpr int DesignCellSize = 50;
  static constexpr int PanelWidth = 354;   // 7 cells of 50 and the border
  static constexpr int PanelHeight = 304;  // 6 cells of 50 and the border
  static constexpr int BlinkIntervalMs = 170;

  // Places itself as pnlBoard on `window` at (x, y); the column buttons go on `window`
  // under it; `sidePicture` is imgSmall.
  BoardView(QWidget* window, int x, int y, QLabel* sidePicture);

  int CellSize() const { return cellSize_; }
  int CellGap() const { return cellGap_; }
  CellImage* Cell(int column, int slot) const { return cells_[Index(column, slot)]; }
  QPushButton* ColumnButton(int column) const { return columnButtons_[column - 1]; }
  void SetColumnButtonHeight(int height);
  // "&Trennzeichen": every cell picture `gap` pixels smaller, the panel showing between them.
  void SetCellGap(int gap);
  // The cells' edge (at least the design's 50); the panel and the buttons follow.
  void SetCellSize(int size);
  // Places the panel (and the column buttons under it) with its top left at `topLeft`.
  void MoveTo(QPoint topLeft);
  // The panel's size for cells of `size` pixels.
  static QSize PanelSize(int cellSize) { return {7 * cellSize + 4, 6 * cellSize + 4}; }

  void SetPictures(const BoardPictures& pictures);
  const BoardPictures& Pictures() const { return pictures_; }

  void ShowCell(int column, int slot, int content);
  void ShowSideToMove(int colour);
  void MarkLastMove(int column, int slot, MarkMode mode);
  void ClearLastMove();
  std::pair<int, int> LastMoveCell() const { return {lastColumn_, lastSlot_}; }
  void RedrawBoard(bool emptyFirst);

  // "zeige letzten Zug": switching it on draws the marker, switching it off wipes it.
  void SetShowLastMove(bool on);

  void SetBlinkPicture(int colour);
  void StartWinBlink(const std::vector<std::pair<int, int>>& winningCells);
  void StopWinBlink();
  bool BlinkRunning() const { return blinkTimer_.isActive(); }

  void SetBoardCursor(Qt::CursorShape shape);

  // The disc just shown in (column, slot) falls into it (when falling discs are on).
  void AnimateDrop(int column, int slot, int colour);
  DiscAnimation* Fall() const { return fall_; }

  // The hint: the cell column `column` would fill is marked until the position changes.
  void ShowHint(int column);
  void ClearHint();
  // Asked whether a click into a column would play now; the faint disc shows only then.
  void SetClickWouldPlay(std::function<bool(int column)> wouldPlay) { clickWouldPlay_ = std::move(wouldPlay); }
  int HoveredColumn() const { return hoverColumn_; }
  // Shows the overlay as the game now stands (after a change the board does not see).
  void RefreshOverlay();
  const BoardOverlay* Overlay() const { return overlay_; }
  // Draws the pictures anew when the screen's pixel density differs from the one they have.
  void FollowPixelRatio();

 signals:
  void cellClicked(int column, int slot);
  void columnButtonClicked(int column);
  // The blink keeps "Zug zurück" disabled while it runs and enables it at its end.
  void takeBackAvailable(bool available);
  void blinkRunningChanged(bool running);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  static int Index(int column, int slot) { return (column - 1) * 6 + (slot - 1); }
  void LayOutCells();
  void RenderCellPictures();
  void SetCellPicture(int column, int slot, int content);
  void DrawMarker(int column, int slot);
  void BlinkTick();

  QWidget* window_;
  int top_;
  QLabel* sidePicture_;
  BoardPictures pictures_;
  std::array<QPixmap, 3> cellPictures_;  // red, empty, yellow at the cells' size and pixel density
  qreal renderedRatio_ = 0;
  int cellSize_ = DesignCellSize;
  int cellGap_ = 0;
  std::array<CellImage*, 42> cells_{};
  std::array<QPushButton*, 7> columnButtons_{};
  BoardOverlay* overlay_ = nullptr;
  DiscAnimation* fall_ = nullptr;

  bool showLastMove_ = true;
  int lastColumn_ = -1;
  int lastSlot_ = -1;
  int lastPlainContent_ = 0;

  QTimer blinkTimer_;
  std::vector<std::pair<int, int>> blinkCells_;
  int blinkContent_ = 0;
  bool blinkPhase_ = false;
  int blinkCount_ = 0;

  // What the cells show and whose turn the board shows: the overlay follows the board as it
  // is drawn, which is ahead of the position while a move is being applied.
  std::array<int, 42> shown_{};
  int sideShown_ = 1;
  int LandingSlot(int column) const;
  int hintColumn_ = 0;
  int hoverColumn_ = 0;
  std::function<bool(int)> clickWouldPlay_;
};

// The corner brackets of the last-move marker, drawn into a cell picture. Measured in the
// picture's own pixels they are those of a 50-pixel cell scaled to its edge: two pixels in
// from the edges, arms five long and one thick at 50.
void DrawLastMoveMarker(QPixmap& picture);
