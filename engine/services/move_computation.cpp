// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/move_computation.h"

#include <chrono>
#include <string>

#include "engine/core/position.h"
#include "engine/core/root_fours.h"
#include "engine/core/search.h"
#include "engine/core/search_state.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/exact_scores.h"
#include "engine/services/learned_positions.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/opening_book.h"
#include "engine/services/paths.h"
#include "engine/services/perfect_book.h"
#include "engine/services/proven_move.h"
#include "engine/services/reports.h"
#include "engine/services/strength_level.h"

namespace {

constexpr int RootPly = 1;

int RootColumn(int position) { return MainEngine.MoveOrder[RootPly][position] + 1; }

SearchInfoTexts Blanks() { return {" ", " ", " ", " ", " ", " ", " "}; }

// The information line: move, depth, value, nodes, time, nodes per second, hash fill.
SearchInfoTexts InfoLine(const std::string& moveText, uint32_t depth, int counter, int value, uint64_t nodes,
                         int32_t elapsed) {
  const std::string kNodes = MessageText("_kNodes");
  return {moveText,
          MessageText("_depthx") + ":" + std::to_string(depth) + "." + std::to_string(counter) + "/" +
              std::to_string(static_cast<int64_t>(MainEngine.MaxPlyReached) - 1),
          MessageText("_wert") + ":" + std::to_string(value),
          kNodes + ":" + NodesText(nodes / 1000),
          MessageText("_Time") + ":" + TimeText(elapsed),
          kNodes + "/s : " + std::to_string(elapsed > 0 ? nodes / static_cast<uint64_t>(elapsed) : 0),
          MessageText("_hash") + ":" + std::to_string(MainEngine.TableFillPercent()) + "%"};
}

// The value a stored result gives a root move: "+ [n]" 1000 - n, "- [n]" n - 1000; a draw
// or no result leaves it unknown.
int RootValueFromText(const std::string& text) {
  if (text.empty() || text.find('=') != std::string::npos) return UnknownRootValue;
  const size_t open = text.find('[');
  const size_t close = text.find(']');
  if (open == std::string::npos || close == std::string::npos || close <= open + 1) return UnknownRootValue;
  int n = 0;
  for (size_t i = open + 1; i < close; ++i) {
    if (text[i] < '0' || text[i] > '9') return UnknownRootValue;
    n = n * 10 + (text[i] - '0');
  }
  const int value = WinValue - n;
  return text.find('-') != std::string::npos ? -value : value;
}

bool PositionIsKnown() {
  return !ReadBookResult(LearnedPrefix(), BookResultForm::Bracket).empty() ||
         !ReadBookResult("", BookResultForm::Bracket).empty();
}

// One computation: the root state and its steps.
class MoveComputation {
 public:
  explicit MoveComputation(const EngineOptions& options) : options_(options) {}
  void Run();
  // What was handed to the window; column 0 when nothing was.
  const ComputedMove& Result() const { return result_; }

 private:
  bool Shortcut();
  void ReadKnownRootValues();
  bool ProofWanted() const;
  void DeepenBesideProof();
  void ProveAfterSearch();
  void TakeProvenMove(const ProvenMove& proven);
  void AvoidRefutedColumn(uint8_t refuted);
  void Deepen();
  void SearchRootMoves();
  bool EndIteration();  // false: the deepening is over
  void SearchFirstMove(int column, int& value);
  void SearchLaterMove(int column, int& value);
  void Finish();
  void CancelExit();
  int HandOver();

  const EngineOptions& options_;  // as the command was started with them
  ComputedMove result_;
  void LearnBeforeMove();
  void LearnAfterMove(int slot);
  void Learn(int countBase, bool winWhenPositive);
  bool TimeLimited() const { return !options_.InfiniteTime; }

  int side_ = Yellow;
  int32_t startClock_ = 0;
  int32_t searchClock_ = 0;  // EngineClock when the deepening began (or the computation, before)
  int32_t ElapsedMs() const { return ::ElapsedMs(searchClock_); }
  std::chrono::steady_clock::time_point started_;  // the same moment, for the proof's deadline
  bool fromBook_ = false;
  bool searched_ = false;
  bool proven_ = false;  // the proof settled the root
  uint64_t nodes_ = 0;   // NodeCount before it turns into thousands
  bool savedUseBook_ = false;
  int rootValue_[8] = {UnknownRootValue, UnknownRootValue, UnknownRootValue, UnknownRootValue,
                       UnknownRootValue, UnknownRootValue, UnknownRootValue, UnknownRootValue};
  int bestMove_ = 0;
  int finalValue_ = 0;
  int bestOfIteration_ = -WinValue;
  int shownMove_ = 4;
  int shownValue_ = 0;
  int rootCounter_ = 0;
  int legalCount_ = 0;
  int alpha_ = -WinValue;
  int beta_ = WinValue;
  uint32_t depth_ = 3;
  uint32_t step_ = 2;
  bool stop_ = false;
  bool continuing_ = false;
  bool continuedIteration_ = false;
  int timeFactor_ = 9;
  bool symmetric_ = false;
};

void MoveComputation::Run() {
  // Start.
  startClock_ = EngineClock();
  searchClock_ = startClock_;
  started_ = std::chrono::steady_clock::now();
  MainEngine.StopSearch = 1;
  savedUseBook_ = MainEngine.UseBook;
  if (options_.OpponentMode != OpponentKind::EngineEngine) ReportBusyCursor();
  Flags.EngineBusy = 1;
  ReportLockControls();
  ReportStatus(MessageText("_calculating"));
  ClearStopSearch();
  ReportSearchInfo(Blanks());
  ReportSideStatus("");
  ReportSearchLayout();
  MainEngine.MaxPlyReached = 0;
  step_ = 2;
  if (!options_.RandomSeedFixed)
    for (int64_t n = MillisecondClock() % 32; n > 0; --n) MainEngine.NextRandom();
  side_ = MainEngine.ColourToMove();
  MainEngine.NodeCount = 0;
  MainEngine.ResetSearchTables();

  if (Shortcut()) {
    if (MainEngine.StopSearch && !Flags.MoveNow) {
      CancelExit();
      return;
    }
    const int slot = HandOver();
    LearnAfterMove(slot);
    ReportUnlockControls();
    ReportIdleCursor();
    Flags.EngineBusy = 0;
    Flags.MoveNow = 0;
    return;
  }
  if (options_.UseUserBook) ReadKnownRootValues();
  searched_ = true;
  if (!ProofWanted())
    Deepen();
  else if (ProofBesideSearch(options_.ProofTime))
    DeepenBesideProof();
  else
    ProveAfterSearch();
  Finish();
}

// Immediate win, forced block, perfect book, opening book. True when the move is chosen.
bool MoveComputation::Shortcut() {
  const RootFours fours = FindRootFours(MainEngine, side_);
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    const int slot = MainEngine.FreeCells[column];
    if (slot == 0) continue;
    ++MainEngine.NodeCount;
    if (fours.Own(column)) {
      MainEngine.OrderScore[RootPly][k] = WinValue;
      bestMove_ = column;
      finalValue_ = WinValue;
    } else {
      // The threat search runs without its endgame re-search here: that would search the
      // root as a node whose last move is column 4, missing threats elsewhere, and store
      // the false results in the table.
      MainEngine.OrderScore[RootPly][k] = MainEngine.ThreatSearch(side_, 4, false, -WinValue, WinValue);
    }
  }
  MainEngine.SortPly(RootPly, 7);
  if (MainEngine.OrderScore[RootPly][0] == WinValue) return true;

  // A block says nothing about who wins, unless the opponent has a second cell: then the
  // position is lost at the opponent's next move.
  int threats = 0;
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    const int slot = MainEngine.FreeCells[column];
    if (slot == 0) continue;
    ++MainEngine.NodeCount;
    if (fours.Opponent(column)) {
      MainEngine.OrderScore[RootPly][k] = WinValue;
      bestMove_ = column;
      finalValue_ = ++threats > 1 ? -(WinValue - 2) : 0;
    } else {
      MainEngine.OrderScore[RootPly][k] = -WinValue;
    }
  }
  MainEngine.SortPly(RootPly, 7);
  if (MainEngine.OrderScore[RootPly][0] == WinValue) {
    ReportStatus("");
    return true;
  }

  // A book answer into a full column would be an illegal move: it counts as no answer.
  auto takeBookMove = [this](int column, int value) {
    if (column < 1 || column > 7 || MainEngine.FreeCells[column] == 0) return false;
    MainEngine.MoveOrder[RootPly][0] = column - 1;
    MainEngine.OrderScore[RootPly][0] = value;
    bestMove_ = column;
    finalValue_ = value;
    fromBook_ = true;
    return true;
  };
  // The perfect book holds won positions only; the opening book also holds drawn ones, so
  // its move gets the value the databases prove.
  if (options_.UsePerfectBook && takeBookMove(PerfectBookLookup(), BookValue)) {
    ReportStatus("");
    ReportSideStatus(MessageText(BookStatusKey));
    return true;
  }
  const int bookColumn = OpeningBookLookup();
  if (bookColumn != 0 && takeBookMove(bookColumn, BookMoveValue(bookColumn))) {
    ReportSideStatus(MessageText(BookStatusKey));
    ReportStatus("");
    return true;
  }
  return false;
}

// Root moves whose result the learned positions or the user book hold are not searched.
void MoveComputation::ReadKnownRootValues() {
  for (int column = 1; column <= 7; ++column) {
    rootValue_[column] = UnknownRootValue;
    const int slot = MainEngine.FreeCells[column];
    if (slot == 0) continue;
    MainEngine.Cell(column, slot) = side_;
    std::string text = ReadBookResult(LearnedPrefix(), BookResultForm::Bracket);
    if (text.empty()) text = ReadBookResult("", BookResultForm::Bracket);
    MainEngine.Cell(column, slot) = Empty;
    rootValue_[column] = RootValueFromText(text);
  }
}

bool MoveComputation::ProofWanted() const {
  return options_.ProvenPlay && options_.PlayingStrength == StrengthLevel::Master;
}

// The proof gets the whole time per move on a core of its own (the search stops at nine
// tenths of it); the search deepens as if it were alone. A proof that settles the root stops
// the search and its column is played; one that does not changes nothing, unless it showed
// the search's column to give the value away. A search that proved a win needs no proof.
void MoveComputation::DeepenBesideProof() {
  int preference[7];
  for (int k = 0; k < 7; ++k) preference[k] = RootColumn(k);
  const auto deadline = TimeLimited() ? started_ + std::chrono::milliseconds(int64_t{options_.TimePerMove} * 10)
                                      : std::chrono::steady_clock::time_point::max();
  ProofBeside proof(exact::CurrentBoard(), preference, deadline);
  Deepen();
  const bool searchWon = !MainEngine.StopSearch && finalValue_ > DecidedValue;
  const ProvenMove proven = proof.Finish(MainEngine.StopSearch || searchWon || !TimeLimited());
  if (proven.column != 0) ClearStopSearch();  // the proof's own stop; a stop of the window's stays
  TakeProvenMove(proven);
}

// One core, or a seeded run that must repeat: the search first, as it would search alone,
// then the proof in what is left of the time per move, choosing among the moves in the order
// the search sorted them.
void MoveComputation::ProveAfterSearch() {
  Deepen();
  if (MainEngine.StopSearch && !Flags.MoveNow) return;
  if (finalValue_ > DecidedValue) return;
  int preference[7];
  for (int k = 0; k < 7; ++k) preference[k] = RootColumn(k);
  const int64_t left = TimeLimited() ? int64_t{options_.TimePerMove} * 10 - ElapsedMs() : INT64_MAX / 2;
  if (left <= 0 || MainEngine.StopSearch) return;
  TakeProvenMove(FindProvenMove(exact::CurrentBoard(), preference, std::chrono::milliseconds(left), options_.ProofTime));
}

// An unsettled proof may still have shown that the search's column gives the value away (it
// does not win a won position, or loses a drawn one): then the search's best column that was
// not shown so is played instead.
void MoveComputation::AvoidRefutedColumn(uint8_t refuted) {
  const auto isRefuted = [refuted](int column) { return (refuted >> (column - 1)) & 1; };
  if (bestMove_ < 1 || bestMove_ > 7 || !isRefuted(bestMove_)) return;
  for (int k = 0; k < 7; ++k) {
    const int column = RootColumn(k);
    if (MainEngine.FreeCells[column] == 0 || isRefuted(column)) continue;
    bestMove_ = column;
    const int value = MainEngine.OrderScore[RootPly][k];
    if (value >= -WinValue && value <= WinValue) finalValue_ = value;
    return;
  }
}

// A settled root is played like a move the search decided: the final line, the learning and
// the hand-over are the same.
void MoveComputation::TakeProvenMove(const ProvenMove& proven) {
  MainEngine.NodeCount += ChargedProofNodes(proven.nodes, options_.ProofTime);
  if (proven.column == 0) {
    AvoidRefutedColumn(proven.refuted);
    return;
  }
  proven_ = true;
  bestMove_ = proven.column;
  finalValue_ = proven.value;
  MainEngine.IterationDepth = proven.depth;
  MainEngine.MaxPlyReached = proven.depth + 1;
  rootCounter_ = 1;
}

void MoveComputation::Deepen() {
  searchClock_ = EngineClock();
  MainEngine.IterationDepth = 3;
  depth_ = 3;
  symmetric_ = (MainEngine.MoveCount < 8 && MainEngine.UseBook) ? false : MainEngine.IsMirrorSymmetric();
  // The first legal column stands until a search says otherwise (a forced move at once).
  for (int k = 0; k < 7 && bestMove_ == 0; ++k)
    if (MainEngine.FreeCells[RootColumn(k)] != 0 && !(symmetric_ && RootColumn(k) > 4)) bestMove_ = RootColumn(k);

  while (depth_ <= MainEngine.IterationDepth) {
    SearchRootMoves();
    if (MainEngine.StopSearch) return;
    if (!EndIteration()) return;
  }
}

void MoveComputation::SearchRootMoves() {
  continuedIteration_ = continuing_;
  if (!continuing_) {
    if (depth_ == 3) {
      alpha_ = -WinValue;
      beta_ = WinValue;
    } else {
      const int v = alpha_;
      alpha_ = v - 12;
      beta_ = v + 12;
    }
  }
  MainEngine.DepthLimit = depth_;
  MainEngine.EtcPlyLimit = static_cast<int32_t>(depth_) - 6;
  if (MainEngine.MaxPlyReached < depth_) MainEngine.MaxPlyReached = depth_;
  MainEngine.SearchPly = RootPly;

  int start = 0;
  if (!continuing_) {
    bestOfIteration_ = -WinValue;
    rootCounter_ = 0;
  } else {
    start = rootCounter_;
    rootCounter_ = rootCounter_ - 1;
  }

  for (int k = start; k < 7 && !MainEngine.StopSearch; ++k) {
    const int column = RootColumn(k);
    if (MainEngine.FreeCells[column] == 0 || (symmetric_ && column > 4)) {
      MainEngine.OrderScore[RootPly][k] = -NoValue;
    } else {
      ++rootCounter_;
      ReportSearchInfo(InfoLine(MessageText("_zug") + ":" + std::to_string(shownMove_), depth_, rootCounter_,
                                shownValue_, MainEngine.NodeCount, ElapsedMs()));
      ++MainEngine.NodeCount;
      const int slot = MainEngine.DropDisc(column, side_);
      int value;
      if (rootValue_[column] != UnknownRootValue)
        value = rootValue_[column];
      else if (k == 0)
        SearchFirstMove(column, value);
      else
        SearchLaterMove(column, value);
      MainEngine.TakeBackDisc(column, slot, side_);
      // A search cut short by StopSearch says nothing about its move: it neither scores the
      // move nor replaces the best one.
      if (MainEngine.StopSearch) break;
      MainEngine.OrderScore[RootPly][k] = value;

      if (value > bestOfIteration_) {
        bestOfIteration_ = value;
        shownMove_ = column;
        shownValue_ = value;
        if (alpha_ < value) alpha_ = value;
        if (beta_ <= alpha_) beta_ = alpha_ + 1;
        finalValue_ = value;
        bestMove_ = column;
        if (bestOfIteration_ > DecidedValue) {
          stop_ = true;
          break;
        }
      }
    }
    const int32_t elapsed = ElapsedMs();
    timeFactor_ = k == 6 ? 6 : 9;
    if (TimeLimited() && static_cast<int64_t>(options_.TimePerMove) * timeFactor_ < elapsed) {
      stop_ = true;
      if (!continuedIteration_) break;
    }
  }
}

// The first root move in the order gets the aspiration window around the previous value,
// widened through the bands of the evaluation when it fails.
void MoveComputation::SearchFirstMove(int column, int& value) {
  bestMove_ = column;
  value = -MainEngine.NodeSearch(-side_, -beta_, -alpha_, column, true);
  if (value < alpha_) {
    beta_ = value;
    alpha_ = alpha_ > 290 ? -15 : alpha_ > 15 ? -310 : -WinValue;
    value = -MainEngine.NodeSearch(-side_, -beta_, -alpha_, column, true);
    if (value < alpha_) {
      beta_ = value;
      alpha_ = -WinValue;
      value = -MainEngine.NodeSearch(-side_, -beta_, -alpha_, column, true);
    }
  }
  if (value >= beta_) {
    alpha_ = value;
    beta_ = beta_ < -290 ? 15 : beta_ < -15 ? 310 : WinValue;
    value = -MainEngine.NodeSearch(-side_, -beta_, -alpha_, column, true);
    if (value > beta_) {
      alpha_ = value;
      beta_ = WinValue;
      value = -MainEngine.NodeSearch(-side_, -beta_, -alpha_, column, true);
    }
  }
  if (MainEngine.StopSearch) return;
  alpha_ = value;
  beta_ = value + 1;
  finalValue_ = value;
}

// Later moves are tried with the null window above the best so far; one that beats it is
// searched again with the open window.
void MoveComputation::SearchLaterMove(int column, int& value) {
  value = -MainEngine.NodeSearch(-side_, -beta_, -alpha_, column, false);
  if (value <= alpha_ || MainEngine.StopSearch) return;
  bestOfIteration_ = alpha_;
  alpha_ = value;
  beta_ = WinValue;
  value = -MainEngine.NodeSearch(-side_, -beta_, -alpha_, column, true);
  if (MainEngine.StopSearch) return;
  if (value > bestOfIteration_) {
    alpha_ = value;
    beta_ = value + 1;
    finalValue_ = value;
    bestMove_ = column;
  }
}

bool MoveComputation::EndIteration() {
  if (depth_ == 3) {
    legalCount_ = rootCounter_;
    MainEngine.SortPly(RootPly, 7);
  } else {
    if (rootCounter_ > 1) MainEngine.SortPly(RootPly, rootCounter_);
    if (MainEngine.MoveCount + MainEngine.IterationDepth >= MaxMoves) {
      stop_ = true;
      MainEngine.SortPly(RootPly, 7);
    }
    if (MainEngine.OrderScore[RootPly][0] > DecidedValue) stop_ = true;

    const bool databaseLoss =
        MainEngine.UseBook && bestOfIteration_ > -950 && bestOfIteration_ < -750 && MainEngine.MoveCount > 4;
    // Without a clock nothing would end the search without the databases short of the end
    // of the game: a complete iteration that shows every move lost has decided the move.
    if (databaseLoss && !TimeLimited() && rootCounter_ >= legalCount_) return false;
    if (databaseLoss) {
      // The databases show the best move lost: search the others without them.
      MainEngine.UseBook = false;
      stop_ = false;
      continuing_ = true;
      rootCounter_ = 1;
    } else if (MainEngine.MoveCount > 8 && stop_ && rootCounter_ < legalCount_ && !continuedIteration_ &&
               ((MainEngine.OrderScore[RootPly][0] < -250 && MainEngine.OrderScore[RootPly][rootCounter_] > -250) ||
                (MainEngine.OrderScore[RootPly][0] < -700 && MainEngine.OrderScore[RootPly][rootCounter_] > -700))) {
      // Time ran out while the best is bad and an unsearched move looked better before.
      stop_ = false;
      continuing_ = true;
    } else {
      continuing_ = false;
    }

    if (!continuing_ && rootCounter_ >= legalCount_ && MainEngine.IterationDepth > 8 &&
        MainEngine.OrderScore[RootPly][0] < -DecidedValue)
      return false;
  }
  // A continued iteration finishes its root moves whatever the clock says.
  if (TimeLimited() && !continuing_ && static_cast<int64_t>(options_.TimePerMove) * timeFactor_ <= ElapsedMs())
    return false;
  if (stop_) return false;
  if (StrengthDepthReached(MainEngine.IterationDepth, options_.PlayingStrength)) return false;
  // Before eight discs the databases answer everything deeper; without the eight-disc file
  // there is nothing to lean on, so the search goes on deepening.
  if (MainEngine.MoveCount < 8 && MainEngine.IterationDepth > 8 && MainEngine.UseBook && PositionDatabase[0] &&
      PositionDatabase[0]->IsAvailable())
    return false;
  if (!continuing_) {
    const int32_t elapsed = ElapsedMs();
    step_ =
        TimeLimited() && (static_cast<int64_t>(options_.TimePerMove) * 4 < elapsed || MainEngine.MoveCount < 4) ? 1 : 2;
    MainEngine.IterationDepth += step_;
    depth_ += step_;
  }
  shownMove_ = RootColumn(0);
  return true;
}

void MoveComputation::CancelExit() {
  if (!Flags.TwoPlayerMode) ReportStatus("");
  ReportBusyCursor();
  ReportUnlockControls();
  Flags.EngineBusy = 0;
}

void MoveComputation::Finish() {
  MainEngine.UseBook = savedUseBook_;
  ReportSearchInfo(Blanks());
  ReportSideStatus("");
  if (MainEngine.StopSearch && !Flags.MoveNow) {
    CancelExit();
    return;
  }
  while (MainEngine.MoveCount + MainEngine.IterationDepth > MaxMoves) --MainEngine.IterationDepth;
  nodes_ = MainEngine.NodeCount;
  ReportSearchInfo(InfoLine(MessageText("_zug") + "  : " + std::to_string(bestMove_), MainEngine.IterationDepth,
                            rootCounter_, finalValue_, nodes_, ElapsedMs()));
  MainEngine.NodeCount /= 1000;
  LearnBeforeMove();
  const int slot = HandOver();
  LearnAfterMove(slot);
  ReportUnlockControls();
  ReportIdleCursor();
  Flags.EngineBusy = 0;
  Flags.MoveNow = 0;
}

int MoveComputation::HandOver() {
  ChooseColumnForStrength(bestMove_, finalValue_, options_.PlayingStrength);
  const int slot = MainEngine.CountFreeCells(bestMove_);
  ReportStatus(MessageText("_mymove") + " " + std::to_string(bestMove_));
  result_ = {bestMove_,
             finalValue_,
             searched_ ? MainEngine.IterationDepth : 0,
             fromBook_,
             searched_ ? nodes_ : MainEngine.NodeCount,
             (EngineClock() - startClock_) * 10,
             proven_ || finalValue_ > DecidedValue || finalValue_ < -DecidedValue};
  ReportMove(bestMove_, slot);
  return slot;
}

// The position before the move, with the engine to move; its file is the one of the ply
// that led to it.
void MoveComputation::LearnBeforeMove() {
  if (MainEngine.NodeCount > static_cast<uint64_t>(options_.LearnThreshold)) Learn(1001, false);
}

// The position after the move, which the window has played and counted. When no window
// played it, the board still shows the old position, which must not be stored as the new one.
void MoveComputation::LearnAfterMove(int slot) {
  if (MainEngine.NodeCount > 200 && MainEngine.Cell(bestMove_, slot) == side_) Learn(1000, true);
}

void MoveComputation::Learn(int countBase, bool winWhenPositive) {
  if (!options_.LearnPositions) return;
  if (finalValue_ <= DecidedValue && finalValue_ >= -DecidedValue) return;
  if (MainEngine.MoveCount == 0) return;
  --MainEngine.MoveCount;
  if (!PositionIsKnown()) {
    const int magnitude = finalValue_ < 0 ? -finalValue_ : finalValue_;
    const bool win = winWhenPositive ? finalValue_ > 0 : finalValue_ < 0;
    WriteLearnRecord(LearnedFolder(), std::string(LearnedStem), MainEngine.ComputePositionCode(), countBase - magnitude,
                     win);
  }
  ++MainEngine.MoveCount;
}

// What the first move would otherwise pay for on its clock: the table's pages, the proof's
// table, and reading the databases whole. Each is done once; later moves find it ready.
void PrepareForMoves(const EngineOptions& options) {
  MainEngine.TouchTable();
  for (const cDB* database : PositionDatabase)
    if (database) database->IsAvailable();
  if (options.ProvenPlay && options.PlayingStrength == StrengthLevel::Master) {
    exact::AnalysisSolver();
    if (OpeningExactScores) OpeningExactScores->IsAvailable();
  }
}

}  // namespace

ComputedMove ComputeMove(const EngineOptions& options) {
  if (options.OpponentMode == OpponentKind::Network || MainEngine.GameOver) return {};
  if (options.OpponentMode == OpponentKind::TwoPlayers || MainEngine.MoveCount >= MaxMoves || Flags.WinBlinkRunning) {
    Flags.EngineBusy = 0;
    Flags.MoveNow = 0;
    return {};
  }
  // A lower level leaves the books and the databases aside for this move.
  EngineOptions level = options;
  const StrengthScope strength(level);
  PrepareForMoves(level);
  MoveComputation computation(level);
  computation.Run();
  return computation.Result();
}
