// The board panel pnlBoard: 42 picture cells, the seven column buttons under it, the
// side-to-move picture, the last-move marker and the win blink.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "pictures.h"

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
  static constexpr int PanelWidth = 354;
  static constexpr int PanelHeight = 304;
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

  void SetPictures(const BoardPictures& pictures);
  const BoardPictures& Pictures() const { return pictures_; }

  void ShowCell(int column, int slot, int content);
  void ShowSideToMove(int colour);
  void MarkLastMove(int column, int slot, MarkMode mode);
  void ClearLastMove();
  std::pair<int, int> LastMoveCell() const { return {lastColumn_, lastSlot_}; }
  void RedrawBoard(bool emptyFirst);

  // "zeige letzten Zug": switching it on draws the marker, switching it off wipes it.
  bool ShowsLastMove() const { return showLastMove_; }
  void SetShowLastMove(bool on);

  void SetBlinkPicture(int colour);
  void StartWinBlink(const std::vector<std::pair<int, int>>& winningCells);
  void StopWinBlink();
  bool BlinkRunning() const { return blinkTimer_.isActive(); }

  void SetBoardCursor(Qt::CursorShape shape);

 signals:
  void cellClicked(int column, int slot);
  void columnButtonClicked(int column);
  // The blink keeps "Zug zurück" disabled while it runs and enables it at its end.
  void takeBackAvailable(bool available);
  void blinkRunningChanged(bool running);

 private:
  static int Index(int column, int slot) { return (column - 1) * 6 + (slot - 1); }
  void SetCellPicture(int column, int slot, const QPixmap& picture);
  void DrawMarker(int column, int slot);
  void BlinkTick();

  QLabel* sidePicture_;
  BoardPictures pictures_;
  int cellSize_ = 0;
  int cellGap_ = 0;
  std::array<CellImage*, 42> cells_{};
  std::array<QPushButton*, 7> columnButtons_{};

  bool showLastMove_ = true;
  int lastColumn_ = -1;
  int lastSlot_ = -1;
  QPixmap lastPlainPicture_;

  QTimer blinkTimer_;
  std::vector<std::pair<int, int>> blinkCells_;
  QPixmap blinkPicture_;
  bool blinkPhase_ = false;
  int blinkCount_ = 0;
};

// The corner brackets of the last-move marker, drawn into a picture of edge `w` pixels.
void DrawLastMoveMarker(QPixmap& picture);
