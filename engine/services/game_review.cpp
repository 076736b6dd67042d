// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/game_review.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/services/analysis_threads.h"
#include "engine/services/engine_flags.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/reports.h"
#include "engine/services/value_text.h"

namespace {

constexpr int Undecided = -NoValue;
constexpr int WonAtOnce = WinValue - 1;  // the four is completed by the next disc
constexpr int LostNow = -WinValue;       // the opponent's last disc completed four

// Distances are known when the magnitude is above the book and database values.
bool DistanceKnown(int value) { return std::abs(value) > 950; }

bool Stopped() { return MainEngine.StopSearch.load(std::memory_order_relaxed) != 0; }

class Reviewer {
 public:
  Reviewer(const std::string& moves, const ReviewOptions& options) : options_(options) {
    review_.moves = moves;
    boards_.resize(moves.size() + 1);
    for (size_t k = 0; k < moves.size(); ++k) {
      const int column = moves[k] - '1';
      finishedByFour_ = boards_[k].CompletesFour(column);
      boards_[k + 1] = boards_[k];
      boards_[k + 1].PlayColumn(column);
      review_.plies.push_back({static_cast<int>(k) + 1, column + 1, Undecided, Undecided});
    }
    review_.positions.assign(boards_.size(), Undecided);
  }

  GameReview Run(void (*progress)(const GameReview&));

 private:
  int PositionValue(solver::Solver& solver, int k) const;
  static int Value(solver::Solver& solver, const solver::Bitboard& board, bool exact);
  void JudgeMove(solver::Solver& solver, int k);

  ReviewOptions options_;
  GameReview review_;
  std::vector<solver::Bitboard> boards_;
  bool finishedByFour_ = false;  // the last move of the game completed four
};

// The last position of a finished game needs no search: the four or the full board decides it.
int Reviewer::PositionValue(solver::Solver& solver, int k) const {
  const solver::Bitboard& board = boards_[k];
  const bool last = k + 1 == static_cast<int>(boards_.size());
  if (last && finishedByFour_) return LostNow;
  if (board.plies == solver::Cells) return 0;
  return Value(solver, board, board.plies >= options_.exactFromDiscs);
}

int Reviewer::Value(solver::Solver& solver, const solver::Bitboard& board, bool exact) {
  if (board.CanWinAtOnce()) return WonAtOnce;
  if (exact) {
    const int score = solver.Score(board);
    if (solver.Aborted()) return Undecided;
    return exact::SearchValue(score, board.plies);
  }
  const solver::Outcome outcome = solver.Solve(board);
  if (solver.Aborted()) return Undecided;
  return static_cast<int>(outcome) * BookValue;
}

// Move k + 1 leads from position k to position k + 1, both decided by now. For a mistake,
// every other column is judged the way the position itself was: by its verdict.
void Reviewer::JudgeMove(solver::Solver& solver, int k) {
  ReviewedMove& move = review_.plies[k];
  move.before = review_.positions[k];
  move.after = ValueOfMove(review_.positions[k + 1]);
  const Verdict before = VerdictOf(move.before);
  const Verdict after = VerdictOf(move.after);
  move.mistake = before != Verdict::Undecided && after != Verdict::Undecided && after < before;
  if (!move.mistake) return;
  const solver::Bitboard& board = boards_[k];
  for (int column = 0; column < solver::Width; ++column) {
    if (column + 1 == move.column || !board.CanPlay(column)) continue;
    int value = WonAtOnce;
    if (!board.CompletesFour(column)) {
      solver::Bitboard child = board;
      child.PlayColumn(column);
      value = ValueOfMove(Value(solver, child, false));
    }
    if (Stopped()) return;
    if (VerdictOf(value) == before) move.better |= uint8_t(1u << column);
  }
  move.betterKnown = true;
}

GameReview Reviewer::Run(void (*progress)(const GameReview&)) {
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  };
  if (progress) progress(review_);
  // The positions from the end of the game backwards, spread over the analysis threads; a
  // move is judged on this thread as soon as both its positions are decided, again from the
  // end, so that a stop leaves the decided and judged part one piece at the end of the game.
  const int last = static_cast<int>(boards_.size()) - 1;
  solver::Solver& judge = exact::AnalysisSolver();  // taken before the threads read its databases
  std::vector<int> values(boards_.size(), Undecided);
  int nextMove = last - 1;
  RunAnalysisJobs(
      last + 1, [&](solver::Solver& solver, int i) { values[last - i] = PositionValue(solver, last - i); },
      [&](int i) {
        const int k = last - i;
        if (values[k] == Undecided || Stopped()) return;
        review_.positions[k] = values[k];
        ++review_.decided;
        while (nextMove >= 0 && review_.positions[nextMove] != Undecided &&
               review_.positions[nextMove + 1] != Undecided && !Stopped())
          JudgeMove(judge, nextMove--);
        review_.ms = elapsed();
        if (progress) progress(review_);
      });
  const bool judged = review_.plies.empty() || !review_.plies.front().mistake || review_.plies.front().betterKnown;
  review_.cancelled = review_.decided < review_.PositionCount() || !judged;
  review_.ms = elapsed();
  return review_;
}

void ReportProgress(const GameReview& review) {
  ReportStatus(MessageText("_reviewpos") + " " + std::to_string(review.decided) + " " + MessageText("_reviewof") + " " +
               std::to_string(review.PositionCount()));
  ReportReview(review);
}

}  // namespace

Verdict VerdictOf(int value) {
  if (value == Undecided) return Verdict::Undecided;
  return value > 0 ? Verdict::Won : value < 0 ? Verdict::Lost : Verdict::Drawn;
}

int ValueOfMove(int valueAfter) {
  if (valueAfter == Undecided || valueAfter == 0) return valueAfter;
  if (!DistanceKnown(valueAfter)) return -valueAfter;
  return valueAfter > 0 ? -(valueAfter - 1) : -valueAfter - 1;
}

std::string ReviewValueText(int value) {
  switch (VerdictOf(value)) {
    case Verdict::Undecided:
      return "?";
    case Verdict::Drawn:
      return "=";
    default:
      return ValueText(value);
  }
}

GameReview ReviewMoves(const std::string& moves, const ReviewOptions& options, void (*progress)(const GameReview&)) {
  return Reviewer(moves, options).Run(progress);
}

GameReview ReviewGame() {
  ReportBusyCursor();
  MainEngine.StopSearch = 0;
  ReportLockControls();
  Flags.EngineBusy = 1;

  std::string moves;
  for (int k = 0; k < MainEngine.MoveCount; ++k) moves += static_cast<char>('0' + MainEngine.MoveRecord[k].column);
  ReportSideStatus("");
  GameReview review = ReviewMoves(moves, {}, ReportProgress);
  ReportStatus(MessageText(review.cancelled ? "_cancel" : "_fertig"));
  ReportReview(review);

  EndCommand(true);
  return review;
}
