// The window's size: the design's client area is the smallest; whatever the user adds goes
// to the board, whose cells stay square, and the panels beside it move along.
#include <QEvent>
#include <QLayout>

#include "window/main_window.h"

namespace {

constexpr int DesignClientHeight = WindowDefaults::ClientHeight - WindowDefaults::StatusBarHeight;

}  // namespace

void Tmainform::SetDesignClientWidth(int width) {
  // The caller measures from the panels as they stand now; the design has them unmoved.
  const int shift = 7 * (board->CellSize() - BoardView::DesignCellSize);
  designClientWidth_ = width - shift;
  client->setMinimumSize(designClientWidth_, DesignClientHeight);
  // The window's own minimum follows when its layout next runs; a narrower mode's resize
  // below would be held at the old minimum until then.
  layout()->activate();
  // A window at the design's size follows the mode's width, as a fixed window would.
  if (!isMaximized() && !isFullScreen() && board->CellSize() == BoardView::DesignCellSize)
    resize(designClientWidth_, height());
  LayOutClient();
}

void Tmainform::LayOutClient() {
  const int spareWidth = client->width() - designClientWidth_;
  const int spareHeight = client->height() - DesignClientHeight;
  const int growth = std::max(0, std::min(spareWidth / 7, spareHeight / 6));
  board->SetCellSize(BoardView::DesignCellSize + growth);
  board->FollowPixelRatio();  // a window moved to another screen is laid out anew
  const int shift = 7 * (board->CellSize() - BoardView::DesignCellSize);
  for (const auto& [widget, x] : besideBoard_) widget->move(x + shift, widget->y());
  tools.Panel1->resize(std::max(WindowDefaults::ClientWidth, client->width()), tools.Panel1->height());
}

bool Tmainform::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client && event->type() == QEvent::Resize) LayOutClient();
  return QMainWindow::eventFilter(watched, event);
}
