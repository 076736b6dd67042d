// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/evaluate_all.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/core/root_fours.h"
#include "engine/core/search.h"
#include "engine/core/search_state.h"
#include "engine/core/transposition_table.h"
#include "engine/services/analysis_threads.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/learned_positions.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/opening_book.h"
#include "engine/services/paths.h"
#include "engine/services/perfect_book.h"
#include "engine/services/reports.h"
#include "engine/services/status_text.h"
#include "engine/services/value_text.h"

namespace {

constexpr int ImmediateWin = WinValue - 1;   // 999
constexpr int LostAtOnce = -(WinValue - 2);  // -998
constexpr int DrawCount = 44;  // the count of a drawn user-book record

int RootColumn(int entry) { return MainEngine.MoveOrder[1][entry] + 1; }

struct SolvedColumn {
  bool finished = false;  // not cut short by a stop
  int value = 0;
  uint64_t nodes = 0;
};

}  // namespace

// One run: the per-column state and the steps in their order. Run() takes them all in one
// go; Begin(), SolveJob() and Finish() take them apart for ColumnEvaluation.
class Evaluation {
 public:
  // `store`: decided columns go into the user book. `userBook`: the user book is read and
  // written at all (EngineOptions::AnalysisUserBook).
  Evaluation(bool reports, bool store, bool userBook) : reports_(reports), store_(store), userBook_(userBook) {
    texts_.fill("?");
  }
  ColumnValues Run();

  void Begin();
  int Jobs() const { return static_cast<int>(columns_.size()); }
  void SolveJob(solver::Solver& solver, int job) {
    solver::Bitboard child = board_;
    child.PlayColumn(columns_[job] - 1);
    solved_[job] = SolveColumn(solver, child);
  }
  ColumnValues Finish();
  const SearchInfoTexts& Texts() const { return texts_; }
  uint64_t Nodes() const { return nodes_; }

 private:
  void Decide(int column, int value, const std::string& text);
  void DecideAllBut(int spared, int value);
  void OwnWins();
  void ForcedBlocks();
  void Books();
  void UserBook();
  void PrepareColumns();
  void SolveColumns();
  static SolvedColumn SolveColumn(solver::Solver& solver, const solver::Bitboard& child);
  void DecideSolved(int column, int value);
  void WriteUserBook(int column, int value) const;
  void Show(int column, const std::string& text) {
    texts_[column - 1] = text;
    if (reports_) ReportInfoField(column, text);
  }

  bool reports_;
  bool store_;
  bool userBook_;
  int side_ = Yellow;
  bool decided_[8] = {};
  int undecided_ = 7;
  uint64_t code_[8] = {};
  bool savedUseBook_ = false;
  ColumnValues values_;
  SearchInfoTexts texts_;
  uint64_t nodes_ = 0;
  // The columns left to the solver, in root order, and what it found for each.
  solver::Bitboard board_{};
  std::vector<int> columns_;
  std::vector<SolvedColumn> solved_;
};

void Evaluation::Decide(int column, int value, const std::string& text) {
  if (decided_[column]) return;
  decided_[column] = true;
  --undecided_;
  values_.value[column] = value;
  Show(column, text);
}

// A full column is no move: it shows "%", not the loss of the others.
void Evaluation::DecideAllBut(int spared, int value) {
  for (int column = 1; column <= 7; ++column) {
    if (column == spared) continue;
    if (MainEngine.FreeCells[column] == 0) {
      Decide(column, -NoValue, "%");
    } else {
      Decide(column, value, ValueText(value));
    }
  }
}

void Evaluation::OwnWins() {
  const RootFours fours = FindRootFours(MainEngine, side_);
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    if (fours.Own(column)) Decide(column, ImmediateWin, ValueText(ImmediateWin));
  }
}

void Evaluation::ForcedBlocks() {
  const RootFours fours = FindRootFours(MainEngine, side_);
  int threats = 0;
  int threatColumn = 0;
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    const int slot = MainEngine.FreeCells[column];
    if (slot == 0) continue;
    ++MainEngine.NodeCount;
    ++nodes_;
    if (!fours.Opponent(column)) continue;
    if (++threats == 2) DecideAllBut(0, LostAtOnce);
    threatColumn = column;
  }
  if (threats == 1) DecideAllBut(threatColumn, LostAtOnce);
}

void Evaluation::Books() {
  const int perfect = PerfectBookLookup();
  if (perfect != 0) Decide(perfect, BookValue, ValueText(800));
  if (MainEngine.MoveCount < 12) return;
  const auto bookMoves = OpeningBookMoves();
  for (int column = 1; column <= 7; ++column)
    if (bookMoves[column]) Decide(column, BookValue, ValueText(800));
  if (userBook_) UserBook();
}

// A user-book text decides the column with the value it states; a learned-position text is
// only shown, the column is still searched.
void Evaluation::UserBook() {
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    const int slot = MainEngine.FreeCells[column];
    if (slot == 0 || decided_[column]) continue;
    MainEngine.Cell(column, slot) = side_;
    code_[column] = MainEngine.ComputePositionCode();
    const std::string stored = ReadBookResult("", BookResultForm::Bracket);
    const std::string learned = stored.empty() ? ReadBookResult(LearnedPrefix(), BookResultForm::Angle) : "";
    MainEngine.Cell(column, slot) = Empty;
    const int value = BookTextValue(stored);
    if (value != NoValue) {
      Decide(column, value, stored);
    } else if (!learned.empty()) {
      Show(column, learned);
    }
  }
}

// Every column not yet decided, by the exact solver, the columns in root order spread over
// the analysis threads. A column is decided only by what the solver proved: with a database
// missing it searches on below that depth. A stop leaves the columns not finished undecided.
void Evaluation::PrepareColumns() {
  const int reach = exact::DatabaseReach(MainEngine.MoveCount + 1);
  if (reports_)
    ReportStatus(MessageText("_depthx") + " " + std::to_string((reach ? reach : MaxMoves) - MainEngine.MoveCount));
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    if (decided_[column]) continue;
    if (MainEngine.FreeCells[column] == 0) {
      Decide(column, -NoValue, "%");
      continue;
    }
    columns_.push_back(column);
  }
  board_ = exact::CurrentBoard();
  solved_.assign(columns_.size(), {});
}

void Evaluation::SolveColumns() {
  PrepareColumns();
  RunAnalysisJobs(
      Jobs(), [&](solver::Solver& solver, int i) { SolveJob(solver, i); },
      [&](int i) {
        MainEngine.NodeCount += solved_[i].nodes;
        nodes_ += solved_[i].nodes;
        if (solved_[i].finished) DecideSolved(columns_[i], solved_[i].value);
      });
}

// The column's exact score from the solver. With fewer than 12 discs, where a database lies
// ahead, the solver answers win, draw or loss with the databases' help, and only a four that
// comes before the database's depth is counted in plies, as the deepening of a search down
// to the databases would find it; everything else is a database result. Runs on an analysis
// thread: it reads nothing of the shared position but the move count.
SolvedColumn Evaluation::SolveColumn(solver::Solver& solver, const solver::Bitboard& child) {
  const int reach = exact::DatabaseReach(child.plies);
  const int discs = child.plies - 1;
  solver.ResetNodes();
  int value = 0;
  if (reach == 0) {
    value = exact::SearchValue(-solver.Score(child), discs);
  } else {
    const solver::Outcome outcome = solver.Solve(child);
    if (!solver.Aborted() && outcome != solver::Outcome::Draw) {
      // The column wins (child lost) or loses (child won) for the side to move: is the four
      // at most `reach` discs deep? Its score then is at least the score of that four.
      const int soonest = outcome == solver::Outcome::Loss ? 1 : -1;  // the column's sign
      const int plies = reach - discs;
      const int threshold = -exact::ScoreOfValue(soonest * (WinValue - plies), discs);  // child's view
      const bool soon =
          soonest > 0 ? !solver.ScoresAtLeast(child, threshold + 1) : solver.ScoresAtLeast(child, threshold);
      if (!solver.Aborted() && soon) {
        const int score = soonest > 0 ? solver.Score(child, exact::LowestScore(child.plies), threshold)
                                      : solver.Score(child, threshold, exact::HighestScore(child.plies));
        value = exact::SearchValue(-score, discs);
      } else {
        value = soonest * BookValue;
      }
    }
  }
  return {!solver.Aborted(), value, solver.Nodes()};
}

void Evaluation::DecideSolved(int column, int value) {
  const int reach = exact::DatabaseReach(MainEngine.MoveCount + 1);
  if (value == 0) {
    // A draw with a database ahead is the databases' verdict; without, it is proven to the end.
    Decide(column, 0, reach ? "= (" + MessageText("_book") + ")" : "=");
  } else {
    Decide(column, value, ValueText(value));
  }
  WriteUserBook(column, value);
}

// Won and lost columns with 1000 - |v|, drawn ones with the draw's count; the user book only
// holds positions from 12 discs on, and a database result has no distance to store.
void Evaluation::WriteUserBook(int column, int value) const {
  if (!store_ || !userBook_ || MainEngine.MoveCount < 12) return;
  const int count = value == 0 ? DrawCount : WinValue - std::abs(value);
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), code_[column], count, value >= 0);
}

ColumnValues Evaluation::Run() {
  if (reports_) ReportBusyCursor();
  ClearStopSearch();
  if (reports_) ClearTranspositionTableShown();
  if (reports_) ReportLockControls();
  Flags.EngineBusy = 1;

  side_ = MainEngine.ColourToMove();
  MainEngine.ResetSearchTables();

  if (reports_) {
    ReportColumnLayout();
    SearchInfoTexts unknown;
    for (int field = 1; field <= 7; ++field) unknown[field - 1] = std::to_string(field) + ":?";
    ReportSearchInfo(unknown);
    ReportStatus("");
    ReportSideStatus("");
  }
  savedUseBook_ = MainEngine.UseBook;
  MainEngine.UseBook = true;

  OwnWins();
  ForcedBlocks();
  Books();
  SolveColumns();
  values_.cancelled = MainEngine.StopSearch.load(std::memory_order_relaxed) != 0;

  if (reports_) ReportStatus(MessageText("_fertig"));
  MainEngine.UseBook = savedUseBook_;
  EndCommand(reports_);
  if (reports_) MainEngine.ClearTranspositionTable();
  return values_;
}

// The steps of Run() up to the solver, without reports or flags: the caller is no engine
// command, and other evaluations are under way beside this one.
void Evaluation::Begin() {
  side_ = MainEngine.ColourToMove();
  MainEngine.ResetSearchTables();
  savedUseBook_ = MainEngine.UseBook;
  MainEngine.UseBook = true;
  OwnWins();
  ForcedBlocks();
  Books();
  MainEngine.UseBook = savedUseBook_;
  PrepareColumns();
}

// A user-book record that an earlier evaluation wrote after this one began is read now, as a
// run of one position after the other would have read it before solving: such a column takes
// the stored value, and its solved value is dropped. The solved columns are decided in root
// order.
ColumnValues Evaluation::Finish() {
  MainEngine.ResetSearchTables();
  if (userBook_ && MainEngine.MoveCount >= 12) UserBook();
  for (size_t i = 0; i < columns_.size(); ++i) {
    nodes_ += solved_[i].nodes;
    if (solved_[i].finished && !decided_[columns_[i]]) DecideSolved(columns_[i], solved_[i].value);
  }
  return values_;
}

ColumnValues EvaluateAll(bool reports, const EngineOptions& options) {
  if (MainEngine.GameOver || MainEngine.MoveCount >= MaxMoves) return {};
  return Evaluation(reports, reports, options.AnalysisUserBook).Run();
}

ColumnEvaluation::ColumnEvaluation(bool userBook) : evaluation_(std::make_unique<Evaluation>(false, true, userBook)) {
  evaluation_->Begin();
}
ColumnEvaluation::~ColumnEvaluation() = default;
int ColumnEvaluation::Jobs() const { return evaluation_->Jobs(); }
void ColumnEvaluation::Solve(solver::Solver& solver, int job) { evaluation_->SolveJob(solver, job); }
ColumnValues ColumnEvaluation::Finish() { return evaluation_->Finish(); }
const SearchInfoTexts& ColumnEvaluation::Texts() const { return evaluation_->Texts(); }
uint64_t ColumnEvaluation::Nodes() const { return evaluation_->Nodes(); }
