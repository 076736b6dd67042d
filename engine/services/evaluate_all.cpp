#include "evaluate_all.h"

#include <algorithm>
#include <string>

#include "database.h"
#include "engine_flags.h"
#include "learned_positions.h"
#include "message_texts.h"
#include "opening_book.h"
#include "paths.h"
#include "perfect_book.h"
#include "position.h"
#include "reports.h"
#include "search.h"
#include "search_state.h"
#include "transposition_table.h"
#include "value_text.h"

int32_t ColumnValue[8] = {-NoValue, -NoValue, -NoValue, -NoValue, -NoValue, -NoValue, -NoValue, -NoValue};
bool EvaluationCancelled = false;
bool AnalysisUserBook = true;

namespace {

constexpr int ImmediateWin = WinValue - 1;   // 999
constexpr int LostAtOnce = -(WinValue - 2);  // -998
constexpr int FullBoard = 42;
constexpr int DrawCount = 44;                // the count of a drawn user-book record

int RootColumn(int entry) { return MoveOrder[1][entry] + 1; }

// One run: the per-column state and the steps in their order.
class Evaluation {
 public:
  explicit Evaluation(bool reports) : reports_(reports) {}
  int Run();

 private:
  void Decide(int column, int value, const std::string& text);
  void DecideAllBut(int spared, int value);
  void OwnWins();
  void ForcedBlocks();
  void Books();
  void UserBook();
  void Deepen();
  bool DatabaseShortcut(int target) const;
  void SearchColumn(int column);
  int ValueAfterMove(int column);
  void DeclareDraws();
  void WriteUserBook(int column, int value, bool win) const;
  void Show(int column, const std::string& text) const {
    if (reports_) ReportInfoField(column, text);
  }

  bool reports_;
  int side_ = Yellow;
  bool decided_[8] = {};
  bool ownFourBefore_ = false;  // the side to move can complete four at once
  int undecided_ = 7;
  uint64_t code_[8] = {};
  bool savedUseBook_ = false;
};

void Evaluation::Decide(int column, int value, const std::string& text) {
  if (decided_[column]) return;
  decided_[column] = true;
  --undecided_;
  ColumnValue[column] = value;
  Show(column, text);
}

// A full column is no move: it shows "%", not the loss of the others.
void Evaluation::DecideAllBut(int spared, int value) {
  for (int column = 1; column <= 7; ++column) {
    if (column == spared) continue;
    if (FreeCells[column] == 0) {
      Decide(column, -NoValue, "%");
    } else {
      Decide(column, value, ValueText(value));
    }
  }
}

void Evaluation::OwnWins() {
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    const int slot = FreeCells[column];
    if (slot != 0 && CompletesFour(column, slot, side_)) {
      ownFourBefore_ = true;
      Decide(column, ImmediateWin, ValueText(ImmediateWin));
    }
  }
}

void Evaluation::ForcedBlocks() {
  int threats = 0;
  int threatColumn = 0;
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    const int slot = FreeCells[column];
    if (slot == 0) continue;
    ++NodeCount;
    if (!CompletesFour(column, slot, -side_)) continue;
    if (++threats == 2) DecideAllBut(0, LostAtOnce);
    threatColumn = column;
  }
  if (threats == 1) DecideAllBut(threatColumn, LostAtOnce);
}

void Evaluation::Books() {
  const int perfect = PerfectBookLookup();
  if (perfect != 0) Decide(perfect, BookValue, ValueText(800));
  if (MoveCount < 12) return;
  const auto bookMoves = OpeningBookMoves();
  for (int column = 1; column <= 7; ++column)
    if (bookMoves[column]) Decide(column, BookValue, ValueText(800));
  if (AnalysisUserBook) UserBook();
}

// A user-book text decides the column with the value it states; a learned-position text is
// only shown, the column is still searched.
void Evaluation::UserBook() {
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    const int slot = FreeCells[column];
    if (slot == 0 || decided_[column]) continue;
    Cell(column, slot) = side_;
    code_[column] = ComputePositionCode();
    const std::string stored = ReadBookResult("", BookResultForm::Bracket);
    const std::string learned = stored.empty() ? ReadBookResult(LearnedPrefix(), BookResultForm::Angle) : "";
    Cell(column, slot) = Empty;
    const int value = BookTextValue(stored);
    if (value != NoValue) {
      Decide(column, value, stored);
    } else if (!learned.empty()) {
      Show(column, learned);
    }
  }
}

bool DatabaseAvailable(int index) { return PositionDatabase[index] && PositionDatabase[index]->IsAvailable(); }

bool Evaluation::DatabaseShortcut(int target) const {
  const int reach = MoveCount + target;
  return (MoveCount < 12 && reach >= 14 && DatabaseAvailable(2)) ||
         (MoveCount < 10 && reach >= 12 && DatabaseAvailable(1)) || (MoveCount < 8 && reach >= 11 && DatabaseAvailable(0));
}

void Evaluation::Deepen() {
  int depth = 3;
  int target = 3;
  MaxPlyReached = 3;
  while (!StopSearch.load(std::memory_order_relaxed) && depth <= target) {
    DepthLimit = depth;
    EtcPlyLimit = depth - 6;
    SearchPly = 1;
    if (reports_) ReportStatus(MessageText("_depthx") + " " + std::to_string(depth));
    for (int k = 0; k < 7 && !StopSearch.load(std::memory_order_relaxed); ++k) SearchColumn(RootColumn(k));
    if (MoveCount + target < FullBoard && undecided_ > 0) target += 2;
    if (DatabaseShortcut(target)) break;
    depth += 2;
  }
}

// A proof around zero: above +1 the column wins for the side to move, below -1 it loses,
// anything else is undecided at this depth.
void Evaluation::SearchColumn(int column) {
  if (decided_[column]) return;
  if (FreeCells[column] == 0) {
    Decide(column, -NoValue, "%");
    return;
  }
  const int slot = DropDisc(column, side_);
  const int value = ValueAfterMove(column);
  TakeBackDisc(column, slot, side_);
  if (StopSearch.load(std::memory_order_relaxed)) return;  // a cut-short search proves nothing
  if (value > 1 || value < -1) {
    Decide(column, value, ValueText(value));
    WriteUserBook(column, value, value > 0);
  }
}

// The node search takes for granted that the side to move has no four to complete except on
// top of the last disc or beside it, because every other one was a threat the opponent had to
// block. That holds below the root but not after a move beside an own four-completing drop
// the position already had: then the opponent's reply is forced here, and the search goes on
// after it. A position the databases hold is the exception: its record is exact whatever
// threats the board has, and it must be read, because the deepening stops short of the block
// once the databases are in reach.
int Evaluation::ValueAfterMove(int column) {
  const int discs = MoveCount + 1;
  const bool inDatabase = (discs == 8 || discs == 10 || discs == 12) && DatabaseAvailable((discs - 8) / 2);
  if (!ownFourBefore_ || inDatabase) return -NodeSearch(-side_, -1, 1, column, false);
  const int opponentsFour = FreeCells[column];
  if (opponentsFour != 0 && CompletesFour(column, opponentsFour, -side_)) return -(WinValue - 2);
  int ownFours = 0;
  int ownFourColumn = 0;
  for (int c = 1; c <= 7; ++c) {
    if (FreeCells[c] != 0 && CompletesFour(c, FreeCells[c], side_)) {
      ++ownFours;
      ownFourColumn = c;
    }
  }
  if (ownFours >= 2) return WinValue - 3;
  ++NodeCount;
  const int slot = DropDisc(ownFourColumn, -side_);
  SearchPly = 2;
  const int value = NodeSearch(side_, -1, 1, ownFourColumn, false);
  SearchPly = 1;
  TakeBackDisc(ownFourColumn, slot, -side_);
  return value;
}

void Evaluation::WriteUserBook(int column, int value, bool win) const {
  if (!reports_ || !AnalysisUserBook || MoveCount < 12) return;
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), code_[column], WinValue - std::abs(value), win);
}

void Evaluation::DeclareDraws() {
  for (int column = 1; column <= 7; ++column) {
    if (decided_[column]) continue;
    ColumnValue[column] = 0;
    if (!reports_) continue;
    if (MoveCount >= 12) {
      Show(column, "=");
      if (AnalysisUserBook) WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), code_[column], DrawCount, true);
    } else {
      Show(column, "= (" + MessageText("_book") + ")");
    }
  }
}

int Evaluation::Run() {
  ExactDatabaseMode = true;
  if (reports_) ReportBusyCursor();
  StopSearch = 0;
  if (reports_) ClearTranspositionTable(true);
  if (reports_) ReportLockControls();
  EngineBusy = 1;

  std::fill(std::begin(ColumnValue), std::end(ColumnValue), -NoValue);
  side_ = ColourToMove();
  ResetSearchTables();
  ProofMode = true;

  if (reports_) {
    ReportColumnLayout();
    SearchInfoTexts unknown;
    for (int field = 1; field <= 7; ++field) unknown[field - 1] = std::to_string(field) + ":?";
    ReportSearchInfo(unknown);
    ReportStatus("");
    ReportSideStatus("");
  }
  savedUseBook_ = UseBook;
  UseBook = true;

  OwnWins();
  ForcedBlocks();
  Books();
  Deepen();

  EvaluationCancelled = StopSearch.load(std::memory_order_relaxed) != 0;
  if (!EvaluationCancelled) DeclareDraws();

  if (reports_) ReportStatus(MessageText("_fertig"));
  ProofMode = false;
  UseBook = savedUseBook_;
  if (reports_) {
    ReportBusyCursor();
    ReportUnlockControls();
    ReportIdleCursor();
  }
  StopSearch = 0;
  EngineBusy = 0;
  MoveNow = 0;
  if (reports_) ClearTranspositionTable(false);
  ExactDatabaseMode = false;
  return *std::max_element(ColumnValue + 1, ColumnValue + 8);
}

}  // namespace

int EvaluateAll(bool reports) {
  if (GameOver || MoveCount >= 42) return -NoValue;
  return Evaluation(reports).Run();
}
