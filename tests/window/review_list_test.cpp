// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game review in the window: "Partie analysieren" fills the list beside the board, a row
// shows the position before its move, the controls are locked while it runs and cancel
// leaves the rest undecided; a new game takes the list away.
#include <QTest>
#include <QTreeWidget>

#include "engine/core/search.h"
#include "engine/services/database.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "tests/window/window_fixture.h"

class ReviewListTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void reviewListsEveryMoveAndARowShowsItsPosition();
  void controlsLockWhileItRunsAndCancelLeavesTheRestUndecided();

 private:
  std::unique_ptr<cDB> databases_[3];
  std::string savedFolder_;
};

namespace {

// The game of the engine's review test: yellow throws the win away with 2 at ply 7 (3 and 5
// win), red the draw with 1 at ply 8 (3 draws).
const std::string Game = "44444421";

// The texts of the language the window loaded.
QString Message(const char* key) { return QString::fromStdString(MessageText(key)); }

QString RowText(const QTreeWidget* rows, int row, int column) { return rows->topLevelItem(row)->text(column); }

void PlayGame(Tmainform& w) {
  w.controller.ChooseMode(w.menus.miSpSp);  // no engine move between the players' moves
  for (char key : Game) TypeKey(w, key);
  QCOMPARE(RecordText(), Game);
}

}  // namespace

// The shipped databases, so that the review answers the positions near the start at once.
void ReviewListTest::init() {
  savedFolder_ = ProgramFolder;
  for (int i = 0; i < 3; ++i) databases_[i] = std::make_unique<cDB>(i, std::string(KORBALT_SOURCE_DIR) + "/data/");
}

void ReviewListTest::cleanup() {
  ProgramFolder = savedFolder_;
  for (auto& database : PositionDatabase) database = nullptr;
  for (auto& database : databases_) database.reset();
  // The table keeps what the databases proved; a case without them must search for itself.
  exact::ForgetResults();
}

void ReviewListTest::reviewListsEveryMoveAndARowShowsItsPosition() {
  auto w = MakeWindow();
  for (int i = 0; i < 3; ++i) {
    if (!databases_[i]->IsAvailable()) QSKIP("the shipped databases are missing");
    PositionDatabase[i] = databases_[i].get();
  }
  // For a screenshot, the shipped texts: KORBALT_SHOT_DIR names the folder, KORBALT_SHOT_LANGUAGE
  // the language ("Deutsch" unless given).
  const QString shots = qEnvironmentVariable("KORBALT_SHOT_DIR");
  if (!shots.isEmpty()) {
    ProgramFolder = std::string(KORBALT_SOURCE_DIR) + "/data/";
    w->language->Load(qEnvironmentVariable("KORBALT_SHOT_LANGUAGE", "Deutsch").toStdString());
  }
  PlayGame(*w);
  const int narrow = w->width();
  QVERIFY(w->review->List()->isHidden());

  w->menus.miReview->trigger();
  QVERIFY(WaitEngineIdle(*w, 60000));
  const QTreeWidget* rows = w->review->List()->rows();
  QVERIFY(w->review->List()->isVisible());
  QCOMPARE(w->width(), narrow + ReviewList::Width + 3);
  QCOMPARE(rows->topLevelItemCount(), 8);
  QCOMPARE(RowText(rows, 0, ReviewList::Colour), Message("_yellow"));
  QCOMPARE(RowText(rows, 1, ReviewList::Colour), Message("_red"));
  for (int row = 0; row < 8; ++row) {
    QCOMPARE(RowText(rows, row, ReviewList::Number), QString::number(row + 1));
    QCOMPARE(RowText(rows, row, ReviewList::Played), QString(Game[row]));
    QCOMPARE(RowText(rows, row, ReviewList::Mistake), QString(row >= 6 ? ReviewList::MistakeMark : ""));
  }
  QCOMPARE(RowText(rows, 6, ReviewList::Before), "+ (" + Message("_book") + ")");
  QCOMPARE(RowText(rows, 6, ReviewList::After), QString("="));
  QCOMPARE(RowText(rows, 6, ReviewList::Better), QString("3 5"));
  QCOMPARE(RowText(rows, 7, ReviewList::Better), QString("3"));
  QCOMPARE(w->status->Text1(), " " + Message("_fertig"));

  // A row shows the position before its move, walking the record as "Zug zurück" does.
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(6)).center());
  QCOMPARE(int(MainEngine.MoveCount), 6);
  QCOMPARE(RecordText(), Game);
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(7)).center());
  QCOMPARE(int(MainEngine.MoveCount), 7);
  if (!shots.isEmpty()) QVERIFY(w->grab().save(shots + "/review.png"));

  // Once another move cuts the reviewed game off, a row has nothing to show.
  TypeKey(*w, '3');
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(0)).center());
  QCOMPARE(int(MainEngine.MoveCount), 8);
  QCOMPARE(RecordText(), std::string("44444423"));

  TypeKey(*w, 'n');
  QVERIFY(w->review->List()->isHidden());
  QCOMPARE(rows->topLevelItemCount(), 0);
  QTRY_COMPARE(w->width(), narrow);  // a resizable window changes its size asynchronously
}

// Without the databases the start position takes the solver minutes: time enough to look at
// the controls and to cancel.
void ReviewListTest::controlsLockWhileItRunsAndCancelLeavesTheRestUndecided() {
  auto w = MakeWindow();
  PlayGame(*w);
  w->tools.btnReview->click();
  QTRY_VERIFY(w->tools.btnCancel->isEnabled());
  QVERIFY(!w->tools.btnReview->isEnabled());
  QVERIFY(!w->menus.miGegner->isEnabled());  // the analysis entries, "Partie analysieren" among them
  QVERIFY(!w->tools.btnBack->isEnabled());
  QTRY_COMPARE(w->review->List()->rows()->topLevelItemCount(), 8);

  w->tools.btnCancel->click();
  QVERIFY(WaitEngineIdle(*w));
  QVERIFY(w->tools.btnReview->isEnabled());
  QVERIFY(!w->tools.btnCancel->isEnabled());
  QCOMPARE(w->status->Text1(), " " + Message("_cancel"));
  const QTreeWidget* rows = w->review->List()->rows();
  QCOMPARE(rows->topLevelItemCount(), 8);
  QCOMPARE(RowText(rows, 0, ReviewList::Before), QString("?"));  // the start position was not reached
}

QTEST_MAIN(ReviewListTest)
#include "review_list_test.moc"
