// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size: the design's client area is the smallest; whatever the user adds goes
// to the board, whose cells stay square, and to the panels beside it, which grow alike.
#pragma once

#include <QObject>
#include <QRect>
#include <utility>
#include <vector>

class BoardView;
class QMainWindow;
class QWidget;

class ClientLayout : public QObject {
 public:
  // `toolPanel` is the tool bar's panel, as wide as the client.
  ClientLayout(QMainWindow& window, QWidget& client, BoardView& board, QWidget& toolPanel);

  // Takes the client's widgets from `besideBoardX` rightwards, as they are placed now, as the
  // design beside the board; from then on every resize of the client lays them out.
  void Start(int besideBoardX);

  // The client width of the current mode's design (normal play or network play); a larger
  // window gives the board the room.
  void SetDesignClientWidth(int width);
  // The client width that reaches to the right edge of `panel` as designed.
  int DesignWidthTo(const QWidget* panel) const;
  void FitClientTo(const QWidget* panel) { SetDesignClientWidth(DesignWidthTo(panel)); }
  void LayOutClient();
  // The line under the board and the panels, as wide as they are together.
  void SetTurnLine(QWidget* line) { turnLine_ = line; }
  // A strip above the board, as wide as the board and `designHeight` high at the design's
  // cell size; while it is shown the board and the panels beside it move down to make room.
  void SetBoardStrip(QWidget* strip, int designHeight);
  // The strip was shown or hidden: the window grows or shrinks by its height.
  void BoardStripChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow& window_;
  QWidget& client_;
  BoardView& board_;
  QWidget& toolPanel_;
  int designClientWidth_;
  QWidget* turnLine_ = nullptr;
  QWidget* strip_ = nullptr;
  int stripDesignHeight_ = 0;
  int stripShown_ = 0;  // the design height the layout reserves for the strip now
  int DesignClientHeightNow() const;
  std::vector<std::pair<QWidget*, QRect>> besideBoard_;  // the panels right of the board, as designed
};
