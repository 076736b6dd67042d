// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/win_loss_search.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/position.h"
#include "engine/core/root_fours.h"
#include "engine/core/search.h"
#include "engine/core/search_state.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/learned_positions.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "engine/services/reports.h"
#include "engine/services/status_text.h"
#include "engine/services/value_text.h"

namespace {

SearchInfoTexts Blanks() { return {" ", " ", " ", " ", " ", " ", " "}; }

int BestColumn() { return MainEngine.MoveOrder[1][0] + 1; }
int BestScore() { return MainEngine.OrderScore[1][0]; }

uint64_t Speed(int32_t ms) { return ms > 0 ? MainEngine.NodeCount / static_cast<uint64_t>(ms) : 0; }

// Fields 2 and 4 to 7 of both information lines.
SearchInfoTexts ProgressTexts(int32_t ms) {
  const std::string kNodes = MessageText("_kNodes");
  return {"",
          MessageText("_depthx") + ":" + std::to_string(MainEngine.IterationDepth),
          "",
          kNodes + ":" + std::to_string(MainEngine.NodeCount / 1000),
          MessageText("_Time") + ":" + TimeText(ms),
          kNodes + "/s : " + std::to_string(Speed(ms)),
          MessageText("_hash") + ":" + std::to_string(MainEngine.TableFillPercent()) + "%"};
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
    if (MainEngine.MoveOrder[1][k] + 1 != column) continue;
    std::swap(MainEngine.MoveOrder[1][0], MainEngine.MoveOrder[1][k]);
    std::swap(MainEngine.OrderScore[1][0], MainEngine.OrderScore[1][k]);
    break;
  }
  MainEngine.OrderScore[1][0] = score;
}

// The record of the current Board in the user book, unless one is stored already.
void WriteUserBookOnce(int32_t count, bool win) {
  if (!ReadBookResult("", BookResultForm::Bracket).empty()) return;
  WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), MainEngine.ComputePositionCode(), count, win);
}

// A proven result: the position after the best move, and the position itself as a result of
// the move that led to it (in the file of one disc fewer).
void StoreProof(bool win, int side) {
  const int score = BestScore();
  const int column = BestColumn();
  const int slot = MainEngine.FreeCells[column];
  MainEngine.Cell(column, slot) = side;
  WriteUserBookOnce(win ? WinValue - score : WinValue + score, win);
  MainEngine.Cell(column, slot) = Empty;
  if (MainEngine.MoveCount == 0) return;  // the empty board was reached by no move
  --MainEngine.MoveCount;
  WriteUserBookOnce(win ? WinValue + 1 - score : WinValue - 1 + score, !win);
  ++MainEngine.MoveCount;
}

// The root columns in the order the search tries them, 1..7.
std::array<int, 7> RootOrder() {
  std::array<int, 7> order;
  for (int k = 0; k < 7; ++k) order[k] = MainEngine.MoveOrder[1][k] + 1;
  return order;
}

}  // namespace

// What the solver found: the position's exact score and the first column in root order that
// keeps it (0 for a draw, or when the run was stopped).
struct WinLossProof {
  bool scored = false;    // the score is known
  bool finished = false;  // and the column looked for
  int score = 0;
  int column = 0;
  uint64_t nodes = 0;
};

namespace {

// Reads nothing but its arguments, so it runs on any thread.
WinLossProof FindProof(solver::Solver& solver, const solver::Bitboard& board, const std::array<int, 7>& order) {
  WinLossProof proof;
  solver.ResetNodes();
  proof.score = solver.Score(board);
  proof.nodes = solver.Nodes();
  if (solver.Aborted()) return proof;
  proof.scored = true;
  if (proof.score == 0) {
    proof.finished = true;
    return proof;
  }
  for (int column : order) {
    if (!board.CanPlay(column - 1)) continue;
    solver::Bitboard child = board;
    child.PlayColumn(column - 1);
    solver.ResetNodes();
    const bool keepsScore = !solver.ScoresAtLeast(child, 1 - proof.score);
    proof.nodes += solver.Nodes();
    if (solver.Aborted()) return proof;
    if (!keepsScore) continue;
    proof.column = column;
    break;
  }
  proof.finished = true;
  return proof;
}

}  // namespace

class WinLossSearch {
 public:
  // `userBook`: a proven result goes into the user book (EngineOptions::AnalysisUserBook).
  WinLossSearch(bool win, bool userBook) : win_(win), userBook_(userBook) {}
  WinLossResult Run();

  // The steps of Run() without reports, flags or table clearing, for WinLossJob.
  void Start();
  bool ImmediateOutcome();
  void TakeProof(const WinLossProof& proof);
  WinLossResult Result(int32_t ms, bool cancelled);

 private:
  void Prove();
  WinLossResult Close();
  bool Proven() const { return win_ ? result_ > 0 : result_ < 0; }

  bool win_;
  bool userBook_;
  int side_ = Yellow;
  int result_ = 0;
  std::string status_;
  bool savedUseBook_ = false;
  int32_t startClock_ = EngineClock();
};

// An own four at once, or two opponent threats: decided before any search.
bool WinLossSearch::ImmediateOutcome() {
  const RootFours fours = FindRootFours(MainEngine, side_);
  for (int k = 0; k < 7; ++k) {
    const int column = MainEngine.MoveOrder[1][k] + 1;
    if (!fours.Own(column)) continue;
    if (win_) {
      status_ = MessageText("_winwith") + std::to_string(column);
      SetBestRootMove(column, WinValue - 1);
      result_ = 1;
      MainEngine.IterationDepth = 1;
    }
    return true;
  }
  int threats = 0;
  for (int k = 0; k < 7; ++k) {
    const int column = MainEngine.MoveOrder[1][k] + 1;
    if (!fours.Opponent(column)) continue;
    if (++threats < 2) continue;
    if (!win_) {
      status_ = MessageText("_lostfound");
      SetBestRootMove(column, -(WinValue - 2));
      result_ = -2;
      MainEngine.IterationDepth = 2;
    }
    return true;
  }
  return false;
}

// The position's exact score from the solver, then the first column in root order that
// keeps it: the fastest win, or the slowest loss. The depth is the one at which a search
// deepened two plies at a time from 3 would have ended: the ply of a win, one beyond the
// ply of a loss, and otherwise the first that reaches the end of the game.
void WinLossSearch::Prove() {
  ReportStatus(MessageText(win_ ? "_lookwin" : "_looklost"));
  ReportSearchInfo(RunningTexts(ElapsedMs(startClock_)));
  if (MainEngine.StopSearch.load(std::memory_order_relaxed)) return;
  TakeProof(FindProof(exact::AnalysisSolver(), exact::CurrentBoard(), RootOrder()));
}

// The proof's figures on the current position: the best root move, the depth and the status,
// and the proof into the user book.
void WinLossSearch::TakeProof(const WinLossProof& proof) {
  MainEngine.NodeCount += proof.nodes;
  if (!proof.scored) return;
  const int score = proof.score;
  while (MainEngine.MoveCount + MainEngine.IterationDepth < MaxMoves) MainEngine.IterationDepth += 2;
  if (score == 0 || !proof.finished) return;
  if (proof.column != 0) SetBestRootMove(proof.column, exact::SearchValue(score, MainEngine.MoveCount));
  result_ = BestScore();
  if (!Proven()) return;
  const int plies = exact::PliesToFour(score, MainEngine.MoveCount);
  MainEngine.IterationDepth = static_cast<uint32_t>(win_ ? plies : plies + 1);
  MainEngine.MaxPlyReached = MainEngine.IterationDepth;
  status_ = win_ ? MessageText("_winwith") + std::to_string(BestColumn()) : MessageText("_lostfound");
  if (userBook_) StoreProof(win_, side_);
}

// A value that is no proof (a win found by the loss search, a loss by the win search)
// answers the question as well as a draw does: there is none of what was looked for.
WinLossResult WinLossSearch::Result(int32_t ms, bool cancelled) {
  if (result_ == 0 || !Proven()) {
    status_ = MessageText(cancelled ? "_cancel" : "_ended") + ", " + MessageText(win_ ? "_nowin" : "_nolost");
  }
  return {Proven(),
          result_ != 0 ? BestColumn() : 0,
          result_ != 0 ? BestScore() : 0,
          MainEngine.IterationDepth,
          status_,
          ms,
          MainEngine.NodeCount};
}

WinLossResult WinLossSearch::Close() {
  const int32_t ms = ElapsedMs(startClock_);
  const WinLossResult result = Result(ms, MainEngine.StopSearch.load(std::memory_order_relaxed) != 0);
  ReportSearchInfo(result_ != 0 ? ClosingTexts(ms) : Blanks());
  ClearTranspositionTableShown();
  ReportStatus(status_);
  MainEngine.UseBook = savedUseBook_;
  EndCommand(true);
  return result;
}

WinLossResult WinLossSearch::Run() {
  ReportBusyCursor();
  ClearStopSearch();
  ClearTranspositionTableShown();
  ReportLockControls();
  Flags.EngineBusy = 1;
  savedUseBook_ = MainEngine.UseBook;
  MainEngine.UseBook = false;
  MainEngine.IterationDepth = 3;
  MainEngine.MaxPlyReached = 0;

  ReportSearchInfo(Blanks());
  ReportSideStatus("");
  startClock_ = EngineClock();
  Start();
  ReportSearchInfo(Blanks());
  ReportStatus("");
  ReportSideStatus("");
  ReportSearchLayout();

  if (!ImmediateOutcome()) Prove();
  return Close();
}

void WinLossSearch::Start() {
  MainEngine.IterationDepth = 3;
  MainEngine.MaxPlyReached = 0;
  MainEngine.NodeCount = 0;
  side_ = MainEngine.ColourToMove();
  MainEngine.ResetSearchTables();
}

WinLossResult SearchWinLoss(bool win, const EngineOptions& options) {
  if (MainEngine.GameOver) return {};
  return WinLossSearch(win, options.AnalysisUserBook).Run();
}

WinLossJob::WinLossJob(bool win, bool userBook)
    : win_(win), userBook_(userBook), proof_(std::make_unique<WinLossProof>()) {
  WinLossSearch search(win, userBook);
  search.Start();
  if (search.ImmediateOutcome()) return;
  needsSolver_ = true;
  board_ = exact::CurrentBoard();
  order_ = RootOrder();
}

WinLossJob::~WinLossJob() = default;

void WinLossJob::Solve(solver::Solver& solver) { *proof_ = FindProof(solver, board_, order_); }

// The run again on the position, the solver's part taken from the job: the same steps in the
// same order as SearchWinLoss, so the user book gets the same records.
WinLossResult WinLossJob::Finish(int32_t ms) {
  WinLossSearch search(win_, userBook_);
  search.Start();
  const bool savedUseBook = MainEngine.UseBook;
  MainEngine.UseBook = false;
  if (!search.ImmediateOutcome()) search.TakeProof(*proof_);
  MainEngine.UseBook = savedUseBook;
  return search.Result(ms, false);
}
