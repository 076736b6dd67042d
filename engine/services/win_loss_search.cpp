#include "win_loss_search.h"

#include <string>

#include "engine_clock.h"
#include "engine_flags.h"
#include "evaluate_all.h"
#include "learned_positions.h"
#include "message_texts.h"
#include "paths.h"
#include "position.h"
#include "reports.h"
#include "search.h"
#include "search_state.h"
#include "transposition_table.h"
#include "value_text.h"

WinLossResult LastWinLossResult;

namespace {

SearchInfoTexts Blanks() { return {" ", " ", " ", " ", " ", " ", " "}; }

int BestColumn() { return MoveOrder[1][0] + 1; }
int BestScore() { return OrderScore[1][0]; }

uint64_t Speed(int32_t ms) { return ms > 0 ? NodeCount / static_cast<uint64_t>(ms) : 0; }

// Fields 2 and 4 to 7 of both information lines.
SearchInfoTexts ProgressTexts(int32_t ms) {
  const std::string kNodes = MessageText("_kNodes");
  return {"",
          MessageText("_depthx") + ":" + std::to_string(IterationDepth),
          "",
          kNodes + ":" + std::to_string(NodeCount / 1000),
          MessageText("_Time") + ":" + TimeText(ms),
          kNodes + "/s : " + std::to_string(Speed(ms)),
          MessageText("_hash") + ":" + std::to_string(TableFillPercent()) + "%"};
}

SearchInfoTexts RunningTexts(int32_t ms) {
  SearchInfoTexts texts = ProgressTexts(ms);
  texts[0] = MessageText("_zug") + "  : ?";
  texts[2] = MessageText("_wert") + ": 0";
  return texts;
}

SearchInfoTexts ClosingTexts(int32_t ms) {
  SearchInfoTexts texts = ProgressTexts(ms);
  texts[0] = MessageText("_zug") + ":" + std::to_string(BestColumn());
  texts[2] = MessageText("_wert") + ":" + ValueText(BestScore());
  return texts;
}

// Makes `column` the best root move with `score`.
void SetBestRootMove(int column, int score) {
  for (int k = 0; k < 7; ++k) {
    if (MoveOrder[1][k] + 1 != column) continue;
    std::swap(MoveOrder[1][0], MoveOrder[1][k]);
    std::swap(OrderScore[1][0], OrderScore[1][k]);
    break;
  }
  OrderScore[1][0] = score;
}

// The record of the current Board in the user book, unless one is stored already.
void WriteUserBookOnce(int32_t count, bool win) {
  if (!ReadBookResult("", BookResultForm::Bracket).empty()) return;
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), ComputePositionCode(), count, win);
}

// A proven result: the position after the best move, and the position itself as a result of
// the move that led to it (in the file of one disc fewer).
void StoreProof(bool win, int side) {
  if (!AnalysisUserBook) return;
  const int score = BestScore();
  const int column = BestColumn();
  const int slot = FreeCells[column];
  Cell(column, slot) = side;
  WriteUserBookOnce(win ? WinValue - score : WinValue + score, win);
  Cell(column, slot) = Empty;
  if (MoveCount == 0) return;  // the empty board was reached by no move
  --MoveCount;
  WriteUserBookOnce(win ? WinValue + 1 - score : WinValue - 1 + score, !win);
  ++MoveCount;
}

class WinLossSearch {
 public:
  explicit WinLossSearch(bool win) : win_(win), alpha_(win ? 0 : -WinValue), beta_(win ? WinValue : 0) {}
  void Run();

 private:
  bool ImmediateOutcome();
  void Deepen();
  void Close();
  bool Proven() const { return win_ ? result_ > 0 : result_ < 0; }

  bool win_;
  int alpha_, beta_;
  int side_ = Yellow;
  int result_ = 0;
  int hint_ = 4;
  std::string status_;
  bool savedUseBook_ = false;
};

// An own four at once, or two opponent threats; otherwise the hint for the root search.
bool WinLossSearch::ImmediateOutcome() {
  for (int k = 0; k < 7; ++k) {
    const int column = MoveOrder[1][k] + 1;
    const int slot = FreeCells[column];
    if (slot == 0 || !CompletesFour(column, slot, side_)) continue;
    if (win_) {
      status_ = MessageText("_winwith") + std::to_string(column);
      SetBestRootMove(column, WinValue - 1);
      result_ = 1;
      IterationDepth = 1;
    }
    return true;
  }
  int threats = 0;
  int threatColumn = 0;
  for (int k = 0; k < 7; ++k) {
    const int column = MoveOrder[1][k] + 1;
    const int slot = FreeCells[column];
    if (slot == 0 || !CompletesFour(column, slot, -side_)) continue;
    threatColumn = column;
    if (++threats < 2) continue;
    if (!win_) {
      status_ = MessageText("_lostfound");
      SetBestRootMove(column, -(WinValue - 2));
      result_ = -2;
      IterationDepth = 2;
    }
    return true;
  }
  hint_ = threats == 1 ? threatColumn : 4;
  return false;
}

void WinLossSearch::Deepen() {
  uint32_t depth = 3;
  while (!StopSearch.load(std::memory_order_relaxed) && depth <= IterationDepth) {
    DepthLimit = depth;
    EtcPlyLimit = static_cast<int32_t>(depth) - 6;
    if (depth > MaxPlyReached) MaxPlyReached = depth;
    SearchPly = 0;
    result_ = NodeSearch(side_, alpha_, beta_, hint_, false);
    const int32_t ms = ElapsedMs();
    ReportStatus(MessageText(win_ ? "_lookwin" : "_looklost"));
    ReportSearchInfo(RunningTexts(ms));
    if (StopSearch.load(std::memory_order_relaxed)) {
      result_ = 0;  // a cut-short search proves nothing
      break;
    }
    if (Proven()) {
      status_ = win_ ? MessageText("_winwith") + std::to_string(BestColumn()) : MessageText("_lostfound");
      StoreProof(win_, side_);
      break;
    }
    if (MoveCount + IterationDepth < 42) IterationDepth += 2;
    depth += 2;
  }
}

void WinLossSearch::Close() {
  const int32_t ms = ElapsedMs();
  const bool cancelled = StopSearch.load(std::memory_order_relaxed) != 0;
  if (result_ == 0) {
    status_ = MessageText(cancelled ? "_cancel" : "_ended") + ", " + MessageText(win_ ? "_nowin" : "_nolost");
  }
  ReportSearchInfo(result_ != 0 ? ClosingTexts(ms) : Blanks());
  LastWinLossResult = {Proven(), result_ != 0 ? BestColumn() : 0, result_ != 0 ? BestScore() : 0,
                       IterationDepth, status_, ms, NodeCount};
  ClearTranspositionTable(true);
  ReportStatus(status_);
  ProofMode = false;
  UseBook = savedUseBook_;
  ReportBusyCursor();
  ReportUnlockControls();
  ReportIdleCursor();
  StopSearch = 0;
  EngineBusy = 0;
  MoveNow = 0;
}

void WinLossSearch::Run() {
  ReportBusyCursor();
  StopSearch = 0;
  ClearTranspositionTable(true);
  ReportLockControls();
  EngineBusy = 1;
  savedUseBook_ = UseBook;
  UseBook = false;
  IterationDepth = 3;
  MaxPlyReached = 0;

  ReportSearchInfo(Blanks());
  ReportSideStatus("");
  ProofMode = true;
  SearchStartStamp = EngineClock();
  NodeCount = 0;
  side_ = ColourToMove();
  ResetSearchTables();
  ReportSearchInfo(Blanks());
  ReportStatus("");
  ReportSideStatus("");
  ReportSearchLayout();

  if (!ImmediateOutcome()) Deepen();
  Close();
}

}  // namespace

void SearchWinLoss(bool win) {
  if (GameOver) return;
  WinLossSearch(win).Run();
}
