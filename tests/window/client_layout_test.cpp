// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window from its smallest size to 2560 x 1440, in normal and in network play: no two
// visible controls overlap, none is cut off by its panel, the icons grow with the panels and
// the game stands in the middle of the window.
#include <QAbstractButton>
#include <QTest>

#include "tests/window/window_fixture.h"
#include "window/live_value_strip.h"

namespace {

QString Name(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

// The column buttons are a pixel wider than a cell, as designed: neighbours share an edge.
bool SharedEdge(const QWidget* a, const QWidget* b) {
  const QRect both = a->geometry() & b->geometry();
  return a->objectName().startsWith("ColumnButton") && b->objectName().startsWith("ColumnButton") && both.width() <= 1;
}

// Every pair of visible siblings that overlap, and every visible child that reaches outside
// its parent, below `parent`. The board draws its own cells and overlay; the key field lies
// outside the window on purpose; the tool bar is as wide as the widest mode, and only its
// visible buttons must lie in the window.
QStringList Collisions(const QWidget* parent, const Tmainform& w) {
  QStringList found;
  std::vector<const QWidget*> children;
  for (const QObject* object : parent->children()) {
    const auto* child = qobject_cast<const QWidget*>(object);
    if (!child || child->isWindow() || !child->isVisible() || child == w.edtFocus) continue;
    if (qobject_cast<const QMenuBar*>(child) || qobject_cast<const QStatusBar*>(child)) continue;
    children.push_back(child);
  }
  for (size_t i = 0; i < children.size(); ++i) {
    const QRect place = children[i]->geometry();
    const QRect room = parent == w.tools.Panel1 ? QRect(0, 0, w.client->width(), parent->height()) : parent->rect();
    if (!room.contains(place) && children[i] != w.tools.Panel1)
      found << QString("%1 outside %2").arg(Name(children[i]), Name(parent));
    for (size_t j = i + 1; j < children.size(); ++j)
      if (place.intersects(children[j]->geometry()) && !SharedEdge(children[i], children[j]))
        found << QString("%1 over %2").arg(Name(children[i]), Name(children[j]));
    if (children[i] != w.board) found << Collisions(children[i], w);
  }
  return found;
}

}  // namespace

class ClientLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void noControlOverlapsAnotherAtAnySize() {
    auto w = MakeWindow();
    const QSize design = w->size();
    const QSize sizes[] = {design, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1000}, {1920, 1080}, {2560, 1440}};
    for (const bool network : {false, true}) {
      if (network) w->controller.ChooseMode(w->menus.miNetz);
      for (const QSize& size : sizes) {
        w->resize(size);
        QTRY_COMPARE(w->size(), size.expandedTo(w->minimumSize()));
        QCoreApplication::processEvents();
        // The spinner keeps its place beside the seconds field whenever it is placed anew.
        w->pnlZeit->PlaceSpinner();
        w->pnlZeit->SetSpin(TimeUnit::Minutes);
        w->pnlZeit->SetSpin(TimeUnit::Seconds);
        const QStringList collisions = Collisions(w->centralWidget(), *w);
        const QString where = QString("%1x%2%3: ").arg(size.width()).arg(size.height()).arg(network ? " network" : "");
        QVERIFY2(collisions.isEmpty(), qPrintable(where + collisions.join(", ")));
        QCOMPARE(w->pnlZeit->spnSec->y(), w->pnlZeit->edtSec->y());
        // The icons beside the side to move grow with their buttons.
        QVERIFY2(w->btnHint->iconSize().width() * 2 >= w->btnHint->width(), qPrintable(where));
        // The game in the middle: what is left of the client lies on both sides alike.
        const QWidget* panel = network ? static_cast<QWidget*>(w->pnlNetz) : static_cast<QWidget*>(w->pnlNormalPlay);
        const int left = w->board->x() - 2;
        const int right = w->client->width() - (panel->geometry().right() + 1 + 3);
        const int top = w->board->y() - 36;
        // The line ends two design pixels above the content's bottom.
        const int bottom = w->client->height() - (w->lblTurn->geometry().bottom() + 1) - 2 * w->board->CellSize() / 50;
        QVERIFY2(std::abs(left - right) <= 2, qPrintable(where + QString("%1 left, %2 right").arg(left).arg(right)));
        QVERIFY2(std::abs(top - bottom) <= 2 || (std::min(top, bottom) >= 0 && top + bottom < 12),
                 qPrintable(where + QString("%1 above, %2 below").arg(top).arg(bottom)));
      }
    }
    w->controller.ChooseMode(w->menus.miNetz);
    w->resize(design);
  }

  // The live board's strip lies on the board's top edge, as wide as the board and growing with
  // it, and the game with its strip stays in the middle.
  void theLiveBoardsStripFitsAtAnySize() {
    auto w = MakeWindow();
    w->menus.miLiveBoard->trigger();
    QTRY_COMPARE(w->size(), w->minimumSize());
    const QSize sizes[] = {w->size(), {800, 600}, {1280, 1024}, {1920, 1080}, {2560, 1440}};
    for (const QSize& size : sizes) {
      w->resize(size);
      QTRY_COMPARE(w->size(), size.expandedTo(w->minimumSize()));
      QCoreApplication::processEvents();
      const QString where = QString("%1x%2: ").arg(size.width()).arg(size.height());
      const QStringList collisions = Collisions(w->centralWidget(), *w);
      QVERIFY2(collisions.isEmpty(), qPrintable(where + collisions.join(", ")));
      const QRect strip = w->liveValues->geometry();
      QCOMPARE(strip.bottom() + 1, w->board->y());
      QCOMPARE(strip.left(), w->board->x());
      QCOMPARE(strip.width(), w->board->width());
      QCOMPARE(strip.height(), qRound(LiveValueStrip::DesignHeight * w->board->CellSize() / 50.0));
      const int top = strip.y() - 36;
      const int bottom = w->client->height() - (w->lblTurn->geometry().bottom() + 1) - 2 * w->board->CellSize() / 50;
      QVERIFY2(std::abs(top - bottom) <= 2 || (std::min(top, bottom) >= 0 && top + bottom < 12),
               qPrintable(where + QString("%1 above, %2 below").arg(top).arg(bottom)));
    }
  }
};

QTEST_MAIN(ClientLayoutTest)
#include "client_layout_test.moc"
