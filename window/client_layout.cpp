// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/client_layout.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <algorithm>
#include <cmath>

#include "window/board_view.h"
#include "window/panel_scaler.h"
#include "window/window_defaults.h"

namespace {

constexpr int DesignClientHeight =
    WindowDefaults::ClientHeight - WindowDefaults::StatusBarHeight + WindowDefaults::TurnLineHeight;
constexpr int BoardLeft = 2;
constexpr int BoardTop = 36;
// Where the panels beside the board begin in the design: the board's right edge and a gap.
constexpr int PanelsLeft = BoardLeft + BoardView::PanelWidth + 2;
constexpr int RightMargin = 3;  // between the panels and the window's edge
// Each pixel a cell grows makes the six rows of the board taller and the panels beside it,
// whose bottom lies 325 pixels below the board's top (six cells and a half), and the line
// under them, which ends at the design client's bottom.
constexpr int PanelsBottom = 325;
constexpr int ContentBelowBoardTop = DesignClientHeight - BoardTop;

}  // namespace

ClientLayout::ClientLayout(QMainWindow& window, QWidget& client, BoardView& board, QWidget& toolPanel)
    : window_(window),
      client_(client),
      board_(board),
      toolPanel_(toolPanel),
      designClientWidth_(WindowDefaults::ClientWidth) {}

void ClientLayout::Start(int besideBoardX) {
  // Everything right of the board moves right when the board grows.
  for (QObject* child : client_.children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->x() >= besideBoardX)
      besideBoard_.emplace_back(widget, widget->geometry());
  client_.installEventFilter(this);
}

int ClientLayout::DesignWidthTo(const QWidget* panel) const {
  for (const auto& [widget, design] : besideBoard_)
    if (widget == panel) return design.x() + design.width() + RightMargin;
  return panel->geometry().right() + 1 + 3;
}

int ClientLayout::DesignClientHeightNow() const { return DesignClientHeight + stripShown_; }

void ClientLayout::SetBoardStrip(QWidget* strip, int designHeight) {
  strip_ = strip;
  stripDesignHeight_ = designHeight;
}

void ClientLayout::BoardStripChanged() {
  const int before = stripShown_;
  stripShown_ = strip_ && !strip_->isHidden() ? stripDesignHeight_ : 0;
  if (stripShown_ == before) return;
  // A window at the design's size grows by the strip, as a larger one gives it room from
  // what it has.
  const bool designSize = board_.CellSize() == BoardView::DesignCellSize;
  const int height = window_.height();  // the new minimum may grow the window by itself
  client_.setMinimumSize(designClientWidth_, DesignClientHeightNow());
  window_.layout()->activate();
  if (!window_.isMaximized() && !window_.isFullScreen() && designSize)
    window_.resize(window_.width(), height + stripShown_ - before);
  LayOutClient();
}

void ClientLayout::SetDesignClientWidth(int width) {
  designClientWidth_ = width;
  client_.setMinimumSize(designClientWidth_, DesignClientHeightNow());
  // The window's own minimum follows when its layout next runs; a narrower mode's resize
  // below would be held at the old minimum until then.
  window_.layout()->activate();
  // A window at the design's size follows the mode's width, as a fixed window would.
  if (!window_.isMaximized() && !window_.isFullScreen() && board_.CellSize() == BoardView::DesignCellSize)
    window_.resize(designClientWidth_, window_.height());
  LayOutClient();
}

void ClientLayout::LayOutClient() {
  // The board and the panels beside it grow together, the cells square and whole; what is
  // left of the width goes to both sides alike, so a maximised window has the game centred.
  const int panelsWidth = designClientWidth_ - PanelsLeft - RightMargin;
  const int spareWidth = client_.width() - designClientWidth_;
  const int spareHeight = client_.height() - DesignClientHeightNow();
  const double widthPerCellPixel = 7 + double(panelsWidth) / BoardView::DesignCellSize;
  const double heightPerCellPixel = double(ContentBelowBoardTop + stripShown_) / BoardView::DesignCellSize;
  const int growth = std::max(0, std::min(int(spareWidth / widthPerCellPixel), int(spareHeight / heightPerCellPixel)));
  board_.SetCellSize(BoardView::DesignCellSize + growth);
  board_.FollowPixelRatio();  // a window moved to another screen is laid out anew
  const int cell = board_.CellSize();
  const double factor = double(cell) / BoardView::DesignCellSize;
  const int contentWidth =
      PanelsLeft + 7 * (cell - BoardView::DesignCellSize) + int(std::lround(panelsWidth * factor)) + RightMargin;
  const int margin = std::max(0, (client_.width() - contentWidth) / 2);
  // What the width leaves of the height goes above and below alike (the wide network panels
  // make the width the limit).
  const int strip = int(std::lround(stripShown_ * factor));
  const int contentHeight = BoardTop + strip + int(std::lround(ContentBelowBoardTop * factor));
  const int boardTop = BoardTop + strip + std::max(0, (client_.height() - contentHeight) / 2);
  board_.MoveTo(QPoint(BoardLeft + margin, boardTop));
  if (strip_ && stripShown_) strip_->setGeometry(board_.x(), boardTop - strip, board_.width(), strip);
  const int panelsLeft = board_.geometry().right() + 1 + 2;
  for (const auto& [widget, design] : besideBoard_) {
    const int left = panelsLeft + int(std::lround((design.x() - PanelsLeft) * factor));
    const int top = boardTop + int(std::lround((design.y() - BoardTop) * factor));
    widget->setGeometry(left, top, int(std::lround(design.width() * factor)),
                        int(std::lround(design.height() * factor)));
    ScalePanelContents(widget, factor);
  }
  if (turnLine_) {
    QFont font = turnLine_->font();
    font.setPixelSize(int(std::lround(13 * factor)));
    turnLine_->setFont(font);
    // Below the column buttons and the network panel, which reaches two pixels lower.
    const int top = boardTop + int(std::lround((PanelsBottom + 4) * factor));
    turnLine_->setGeometry(BoardLeft + margin, top, contentWidth - BoardLeft - RightMargin,
                           int(std::lround((WindowDefaults::TurnLineHeight - 4) * factor)));
  }
  toolPanel_.resize(std::max(WindowDefaults::ClientWidth, client_.width()), toolPanel_.height());
}

bool ClientLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &client_ && event->type() == QEvent::Resize) LayOutClient();
  return QObject::eventFilter(watched, event);
}
