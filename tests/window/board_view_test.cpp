// The board view: the exact pixels of the last-move marker, which cell carries it as discs
// come and go, and the win blink.
#include <QElapsedTimer>
#include <QTest>
#include <set>

#include "window_fixture.h"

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

bool Shows(const CellImage* cell, const QPixmap& picture) {
  return cell->pixmap().toImage() == picture.toImage();
}

}  // namespace

class BoardViewTest : public QObject {
  Q_OBJECT

 private slots:
  void markerPixels();
  void geometry();
  void markerFollowsTheLastDisc();
  void markerSwitchedOffAndOn();
  void winBlinkHidesFirstAndShowsLast();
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
  const struct { int column, slot; QRect cell; } cells[] = {
      {1, 1, QRect(2, 2, 50, 50)}, {7, 6, QRect(302, 252, 50, 50)}, {4, 3, QRect(152, 102, 50, 50)}};
  for (const auto& c : cells) QCOMPARE(w->board->Cell(c.column, c.slot)->geometry(), c.cell);
  QCOMPARE(w->board->ColumnButton(1)->geometry(), QRect(3, 341, 51, 20));
  QCOMPARE(w->board->ColumnButton(7)->geometry(), QRect(303, 341, 51, 20));
  QCOMPARE(w->board->ColumnButton(5)->text(), QString("&5"));
  QCOMPARE(w->client->width(), 358 + 105 + 3);
}

void BoardViewTest::markerFollowsTheLastDisc() {
  auto w = MakeWindow();
  w->controller.miGegnerClick(w->menus.miSpSp);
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
  w->controller.miGegnerClick(w->menus.miSpSp);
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
  w->controller.miGegnerClick(w->menus.miSpSp);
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

QTEST_MAIN(BoardViewTest)
#include "board_view_test.moc"
