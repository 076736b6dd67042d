// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board view: the exact pixels of the last-move marker, which cell carries it as discs
// come and go, and the win blink.
#include <QElapsedTimer>
#include <QTest>
#include <set>

#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "tests/window/window_fixture.h"

namespace {

using Pixel = std::pair<int, int>;

// The marker's pixels in a 50-pixel cell, as inclusive runs: four corner brackets two
// pixels in from the edges, each arm five pixels long.
std::set<Pixel> ExpectedMarker() {
  const int runs[][4] = {{43, 47, 47, 47}, {47, 43, 47, 47}, {43, 2, 47, 2}, {47, 2, 47, 6},
                         {2, 47, 6, 47},   {2, 43, 2, 47},   {2, 2, 6, 2},   {2, 3, 2, 6}};
  std::set<Pixel> pixels;
  for (const auto& r : runs)
    for (int x = r[0]; x <= r[2]; ++x)
      for (int y = r[1]; y <= r[3]; ++y) pixels.insert({x, y});
  return pixels;
}

bool CarriesMarker(const CellImage* cell) {
  const QImage image = cell->pixmap().toImage();
  return image.pixelColor(2, 2) == Qt::white && image.pixelColor(47, 47) == Qt::white;
}

std::vector<Pixel> MarkedCells(const Tmainform& w) {
  std::vector<Pixel> marked;
  for (int column = 1; column <= 7; ++column)
    for (int slot = 1; slot <= 6; ++slot)
      if (CarriesMarker(w.board->Cell(column, slot))) marked.push_back({column, slot});
  return marked;
}

bool Shows(const CellImage* cell, const QPixmap& picture) { return cell->pixmap().toImage() == picture.toImage(); }

}  // namespace

class BoardViewTest : public QObject {
  Q_OBJECT

 private slots:
  void markerPixels();
  void geometry();
  void markerFollowsTheLastDisc();
  void markerSwitchedOffAndOn();
  void winBlinkHidesFirstAndShowsLast();
  void hoverDiscWhereAClickWouldPlay();
  void noHoverDiscWhileTheEngineThinks();
  void hintMarksTheEnginesColumnWithoutPlayingIt();
  void cancelledHintMarksNothing();
  void hintInALostPositionMarksTheLongestDefence();
  void boardGrowsWithTheWindow();
  void maximisedWindowCentresTheGame();
  void picturesAtTheScreensPixelDensity();
};

void BoardViewTest::markerPixels() {
  QPixmap picture(50, 50);
  picture.fill(Qt::black);
  DrawLastMoveMarker(picture);
  const QImage image = picture.toImage();
  std::set<Pixel> white;
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y < 50; ++y)
      if (image.pixelColor(x, y) == Qt::white) white.insert({x, y});
  QCOMPARE(white, ExpectedMarker());
}

void BoardViewTest::geometry() {
  auto w = MakeWindow();
  QCOMPARE(w->board->geometry(), QRect(2, 36, 354, 304));
  QCOMPARE(w->board->CellSize(), 50);
  const struct {
    int column, slot;
    QRect cell;
  } cells[] = {{1, 1, QRect(2, 2, 50, 50)}, {7, 6, QRect(302, 252, 50, 50)}, {4, 3, QRect(152, 102, 50, 50)}};
  for (const auto& c : cells) QCOMPARE(w->board->Cell(c.column, c.slot)->geometry(), c.cell);
  QCOMPARE(w->board->ColumnButton(1)->geometry(), QRect(3, 341, 51, 20));
  QCOMPARE(w->board->ColumnButton(7)->geometry(), QRect(303, 341, 51, 20));
  QCOMPARE(w->board->ColumnButton(5)->text(), QString("&5"));
  QCOMPARE(w->client->width(), 358 + 105 + 3);
}

void BoardViewTest::markerFollowsTheLastDisc() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  QVERIFY(MarkedCells(*w).empty());
  TypeKey(*w, '4');
  TypeKey(*w, '4');
  QCOMPARE(MarkedCells(*w), (std::vector<Pixel>{{4, 5}}));
  // The disc that lost the marker shows its plain picture again.
  QVERIFY(Shows(w->board->Cell(4, 6), w->board->Pictures().yellow));
  TypeKey(*w, 'b');
  QCOMPARE(MarkedCells(*w), (std::vector<Pixel>{{4, 6}}));
  QVERIFY(Shows(w->board->Cell(4, 5), w->board->Pictures().back));
  TypeKey(*w, 'b');
  QVERIFY(MarkedCells(*w).empty());
  // A later redraw draws no marker either.
  w->menus.miShowMove->trigger();
  w->menus.miShowMove->trigger();
  QVERIFY(MarkedCells(*w).empty());
  TypeKey(*w, 'f');
  QCOMPARE(MarkedCells(*w), (std::vector<Pixel>{{4, 6}}));
}

void BoardViewTest::markerSwitchedOffAndOn() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  for (char key : std::string("4435")) TypeKey(*w, key);
  QTest::keyClick(w->edtFocus, Qt::Key_F9);
  QVERIFY(!w->menus.miShowMove->isChecked());
  QVERIFY(MarkedCells(*w).empty());
  QVERIFY(Shows(w->board->Cell(5, 6), w->board->Pictures().red));
  TypeKey(*w, '6');  // no marker while switched off
  QVERIFY(MarkedCells(*w).empty());
  QTest::keyClick(w->edtFocus, Qt::Key_F9);
  QCOMPARE(MarkedCells(*w), (std::vector<Pixel>{{6, 6}}));
}

void BoardViewTest::winBlinkHidesFirstAndShowsLast() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  for (char key : std::string("172737")) TypeKey(*w, key);
  const BoardPictures& pictures = w->board->Pictures();
  QElapsedTimer clock;
  clock.start();
  TypeKey(*w, '4');
  QVERIFY(w->board->BlinkRunning());
  QCOMPARE(w->board->cursor().shape(), Qt::ArrowCursor);
  // The first tick hides the four winning discs; the other discs stay.
  QTRY_VERIFY(Shows(w->board->Cell(2, 6), pictures.back));
  for (int column : {1, 3, 4}) QVERIFY(Shows(w->board->Cell(column, 6), pictures.back));
  QVERIFY(Shows(w->board->Cell(7, 6), pictures.red));
  QVERIFY(!w->tools.btnBack->isEnabled());
  QVERIFY(!w->menus.miBack->isEnabled());
  // Ten ticks of 170 ms, ending with the discs shown and the marker on the last one.
  QTRY_VERIFY_WITH_TIMEOUT(!w->board->BlinkRunning(), 3000);
  QVERIFY(clock.elapsed() >= 9 * BoardView::BlinkIntervalMs);
  for (int column : {1, 2, 3}) QVERIFY(Shows(w->board->Cell(column, 6), pictures.yellow));
  QCOMPARE(MarkedCells(*w), (std::vector<Pixel>{{4, 6}}));
  QVERIFY(w->tools.btnBack->isEnabled());
  QVERIFY(w->menus.miBack->isEnabled());
}

// The faint disc sits in the cell a click into the hovered column would fill, and only while
// such a click would play.
void BoardViewTest::hoverDiscWhereAClickWouldPlay() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  const auto hover = [&w] { return w->board->Overlay()->HoverCell(); };
  using Place = BoardOverlay::CellPlace;
  QTest::mouseMove(w->board->Cell(3, 1));
  QTRY_COMPARE(w->board->HoveredColumn(), 3);
  QCOMPARE(hover(), Place(3, 6));
  ClickCell(*w, 3, 1);
  QCOMPARE(hover(), Place(3, 5));
  QTest::mouseMove(w->board->Cell(5, 2));
  QTRY_COMPARE(hover(), Place(5, 6));
  for (char key : std::string("33333")) TypeKey(*w, key);  // column 3 full
  QTest::mouseMove(w->board->Cell(3, 4));
  QTRY_COMPARE(w->board->HoveredColumn(), 3);
  QCOMPARE(hover(), Place(0, 0));
  QTest::mouseMove(w->board->Cell(1, 4));
  QTRY_COMPARE(hover(), Place(1, 6));
  // The engine's match refuses clicks: no disc.
  w->controller.ChooseMode(w->menus.miReRe);
  QCOMPARE(hover(), Place(0, 0));
  w->controller.ChooseMode(w->menus.miSpSp);
  TypeKey(*w, 'n');
  for (char key : std::string("1212121")) TypeKey(*w, key);  // yellow's four: the game is over
  QVERIFY(MainEngine.GameOver);
  QTest::mouseMove(w->board->Cell(4, 4));
  QTRY_COMPARE(w->board->HoveredColumn(), 4);
  QCOMPARE(hover(), Place(0, 0));
  QTRY_VERIFY_WITH_TIMEOUT(!w->board->BlinkRunning(), 3000);
  QCOMPARE(hover(), Place(0, 0));
}

// The faint disc would show the engine's colour while it thinks: a click there would stop it
// and play its move for it. It comes back when the engine is done.
void BoardViewTest::noHoverDiscWhileTheEngineThinks() {
  auto w = MakeWindow(-1);
  const auto hover = [&w] { return w->board->Overlay()->HoverCell(); };
  using Place = BoardOverlay::CellPlace;
  QTest::mouseMove(w->board->Cell(5, 2));
  QTRY_COMPARE(hover(), Place(5, 6));
  ClickCell(*w, 4, 1);
  QTRY_COMPARE(scripted::Thinking.load(), 1);
  QCOMPARE(hover(), Place(0, 0));
  QTest::mouseMove(w->board->Cell(6, 2));
  QTRY_COMPARE(w->board->HoveredColumn(), 6);
  QCOMPARE(hover(), Place(0, 0));
  QTest::mouseClick(w->tools.btnZieh, Qt::LeftButton);  // the engine plays now
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(int(MainEngine.MoveCount), 2);
  QTRY_COMPARE(hover(), Place(6, 6));
}

// "h": the engine's column is marked on the cell it would fill, nothing is played, and the
// mark goes with the next move.
void BoardViewTest::hintMarksTheEnginesColumnWithoutPlayingIt() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  for (char key : std::string("44")) TypeKey(*w, key);
  const uint32_t key = MainEngine.HashKey;
  const int starts = scripted::Starts;
  for (int i = 0; i < 7; ++i) scripted::ColumnOrder[i] = 7 - i;  // the scripted engine plays 7
  TypeKey(*w, 'h');
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(scripted::Starts.load(), starts + 1);
  QCOMPARE(w->board->Overlay()->HintCell(), BoardOverlay::CellPlace(7, 6));
  QCOMPARE(RecordText(), std::string("44"));
  QCOMPARE(MainEngine.HashKey, key);
  QVERIFY(w->status->Text1().contains(QString::fromStdString(MessageText("_hint")) + " 7"));
  QVERIFY(w->tools.btnBack->isEnabled());
  TypeKey(*w, '1');
  QCOMPARE(w->board->Overlay()->HintCell(), BoardOverlay::CellPlace(0, 0));
  // The menu entry and the button beside "am Zuge" ask the same.
  w->menus.miHint->trigger();
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(w->board->Overlay()->HintCell(), BoardOverlay::CellPlace(7, 6));
  TypeKey(*w, 'b');
  QCOMPARE(w->board->Overlay()->HintCell(), BoardOverlay::CellPlace(0, 0));
  QTest::mouseClick(w->btnHint, Qt::LeftButton);
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(w->board->Overlay()->HintCell(), BoardOverlay::CellPlace(7, 6));
  QCOMPARE(int(MainEngine.MoveCount), 2);
  QCOMPARE(RecordText(), std::string("441"));  // the hint left the taken-back move to replay
}

// The real engine's hint after "4534", lost for yellow: columns 1, 2 and 5 hold out longest
// (to red's 20th disc), the others fall sooner. The proof settles it long before the time.
void BoardViewTest::hintInALostPositionMarksTheLongestDefence() {
  auto w = MakeWindow();
  w->engine->ComputeMoveFunction = ComputeMove;
  w->controller.ChooseMode(w->menus.miSpSp);
  Options.TimePerMove = 6000;
  for (char key : std::string("4534")) TypeKey(*w, key);
  TypeKey(*w, 'h');
  QVERIFY(WaitEngineIdle(*w, 120000));
  const int column = w->board->Overlay()->HintCell().first;
  QVERIFY2(column == 1 || column == 2 || column == 5, std::to_string(column).c_str());
  QCOMPARE(RecordText(), std::string("4534"));
  Options.TimePerMove = 1000;
}

// A hint is cancelled like any computation: no mark, no move.
void BoardViewTest::cancelledHintMarksNothing() {
  auto w = MakeWindow(-1);  // thinks until stopped
  w->controller.ChooseMode(w->menus.miSpSp);
  TypeKey(*w, '4');
  TypeKey(*w, 'h');
  QTRY_VERIFY(scripted::Thinking.load() == 1);
  QVERIFY(!w->tools.btnBack->isEnabled());
  TypeKey(*w, 'a');
  QVERIFY(WaitEngineIdle(*w));
  QCOMPARE(w->board->Overlay()->HintCell(), BoardOverlay::CellPlace(0, 0));
  QCOMPARE(RecordText(), std::string("4"));
}

// A larger window gives the board square cells of the room it allows; the panels move
// along; the marker grows with its cell; back at the design size all is as designed.
// The board and the panels beside it grow together, the cells square; whatever width is
// left over goes to both sides alike, and back at the design's size everything is as designed.
void BoardViewTest::boardGrowsWithTheWindow() {
  auto w = MakeWindow();
  w->controller.ChooseMode(w->menus.miSpSp);
  TypeKey(*w, '4');
  const QSize design = w->size();
  QVERIFY(w->minimumSize().width() <= design.width());
  const QRect forceMove = w->btnForceMove->geometry();
  const qreal pointSize = w->lblInfo->font().pointSizeF();
  // Cells of 70: the board 7 * 20 and 6 * 20 larger, the panels 1.4 times their 108 x 325,
  // and the line under the board and panels with them (347 high in all, 139 more).
  w->resize(design + QSize(7 * 20 + 44 + 1, 139 + 1));
  QTRY_COMPARE(w->board->CellSize(), 70);
  const int left = w->board->x();
  QCOMPARE(w->board->geometry(), QRect(left, 36, 7 * 70 + 4, 6 * 70 + 4));
  QCOMPARE(w->board->Cell(4, 6)->geometry(), QRect(212, 352, 70, 70));
  QCOMPARE(w->board->ColumnButton(7)->geometry().topLeft(), QPoint(left + 6 * 70 + 1, 36 + 6 * 70 + 4 + 1));
  QCOMPARE(w->pnlMove->x(), w->board->geometry().right() + 1 + 2);
  QCOMPARE(w->pnlNormalPlay->x(), w->pnlMove->x());
  QCOMPARE(w->pnlNormalPlay->size(), QSize(147, 367));
  QCOMPARE(w->btnForceMove->geometry(), QRect(0, 339, 147, 28));
  QCOMPARE(w->lblInfo->font().pointSizeF(), pointSize * 1.4);
  const int rightMargin = w->client->width() - (w->pnlNormalPlay->geometry().right() + 1 + 3);
  QVERIFY2(std::abs((left - 2) - rightMargin) <= 1,
           qPrintable(QString("%1 left, %2 right").arg(left - 2).arg(rightMargin)));
  const QImage marked = w->board->Cell(4, 6)->pixmap().toImage();
  QCOMPARE(marked.size(), QSize(70, 70));
  for (const QPoint p : {QPoint(3, 3), QPoint(9, 3), QPoint(66, 66), QPoint(66, 61)})
    QVERIFY2(marked.pixelColor(p) == Qt::white, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
  QVERIFY(marked.pixelColor(35, 35) != Qt::white);
  // The width alone does not make the cells larger: they stay square within the height, and
  // the game stands in the middle.
  w->resize(design + QSize(300, 0));
  QTRY_COMPARE(w->board->CellSize(), 50);
  QCOMPARE(w->board->x(), 2 + 150);
  QCOMPARE(w->pnlMove->x(), 358 + 150);
  w->resize(design);
  QTRY_COMPARE(w->board->geometry(), QRect(2, 36, 354, 304));
  QCOMPARE(w->pnlMove->x(), 358);
  QCOMPARE(w->pnlNormalPlay->geometry(), QRect(358, 99, 105, 262));
  QCOMPARE(w->btnForceMove->geometry(), forceMove);
  QCOMPARE(w->lblInfo->font().pointSizeF(), pointSize);
  QCOMPARE(w->board->ColumnButton(1)->geometry().topLeft(), QPoint(3, 341));
  QCOMPARE(w->client->width(), 358 + 105 + 3);
  QCOMPARE(MarkedCells(*w), (std::vector<Pixel>{{4, 6}}));
}

// Maximised on a wide screen: no quarter of the width left empty on one side.
void BoardViewTest::maximisedWindowCentresTheGame() {
  auto w = MakeWindow();
  w->showMaximized();
  QTRY_VERIFY(w->isMaximized());
  QTRY_VERIFY(w->board->CellSize() > 50);
  const double factor = w->board->CellSize() / 50.0;
  const int leftMargin = w->board->x() - 2;
  const int rightMargin = w->client->width() - (w->pnlNormalPlay->geometry().right() + 1 + 3);
  QVERIFY2(std::abs(leftMargin - rightMargin) <= 1,
           qPrintable(QString("%1 left, %2 right").arg(leftMargin).arg(rightMargin)));
  QVERIFY(std::abs(w->pnlNormalPlay->width() - 105 * factor) <= 1);
  QVERIFY(std::abs(w->info->height() - 127 * factor) <= 1);
  // The width or the height is used up to a cell's growth (a pixel more per cell takes
  // seven and some of the width, six and a half of the height).
  const int bottom = std::max(w->pnlNormalPlay->geometry().bottom(), w->board->ColumnButton(1)->geometry().bottom());
  const int heightLeft = w->client->height() - bottom;
  QVERIFY2(leftMargin + rightMargin < 20 || heightLeft < 12,
           qPrintable(QString("%1 wide, %2 high left").arg(leftMargin + rightMargin).arg(heightLeft)));
  w->showNormal();
  QTRY_COMPARE(w->board->CellSize(), 50);
}

// On a screen of twice the density a drawn set is drawn with twice the pixels and a bitmap
// set is scaled smoothly to them; both keep the cell's size.
void BoardViewTest::picturesAtTheScreensPixelDensity() {
  BoardPictures bitmaps = DrawBuiltInPictures(50);
  BoardPictures drawn = bitmaps;
  int drawnPixels = 0;
  drawn.draw = [&drawnPixels](int content, int pixels) {
    drawnPixels = pixels;
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(content == Yellow ? Qt::yellow : Qt::blue);
    return image;
  };
  const QPixmap sharp = drawn.CellPicture(Yellow, 50, 2.0);
  QCOMPARE(drawnPixels, 100);
  QCOMPARE(sharp.size(), QSize(100, 100));
  QCOMPARE(sharp.deviceIndependentSize(), QSizeF(50, 50));
  const QPixmap scaled = bitmaps.CellPicture(Yellow, 50, 2.0);
  QCOMPARE(scaled.size(), QSize(100, 100));
  QCOMPARE(scaled.devicePixelRatio(), 2.0);
  // At the design's size and density the bitmap is shown as it is.
  QCOMPARE(bitmaps.CellPicture(Red, 50, 1.0).toImage(), bitmaps.red.toImage());
  // The marker keeps its place in the cell's own pixels at any density.
  QPixmap dense(100, 100);
  dense.setDevicePixelRatio(2.0);
  dense.fill(Qt::black);
  DrawLastMoveMarker(dense);
  const QImage image = dense.toImage();
  QCOMPARE(image.pixelColor(4, 4), QColor(Qt::white));
  QCOMPARE(image.pixelColor(95, 95), QColor(Qt::white));
  QCOMPARE(image.pixelColor(3, 3), QColor(Qt::black));
  QCOMPARE(image.pixelColor(50, 50), QColor(Qt::black));
}

QTEST_MAIN(BoardViewTest)
#include "board_view_test.moc"
