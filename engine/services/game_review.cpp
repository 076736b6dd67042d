#include "game_review.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "database.h"
#include "engine_flags.h"
#include "message_texts.h"
#include "move_record.h"
#include "position.h"
#include "reports.h"
#include "search.h"
#include "solver/position_code.h"
#include "solver/solver.h"
#include "value_text.h"

GameReview LastGameReview;

namespace {

constexpr int Undecided = -NoValue;
constexpr int WonAtOnce = WinValue - 1;  // the four is completed by the next disc
constexpr int LostNow = -WinValue;       // the opponent's last disc completed four

// Distances are known when the magnitude is above the book and database values.
bool DistanceKnown(int value) { return std::abs(value) > 950; }

bool Stopped() { return StopSearch.load(std::memory_order_relaxed) != 0; }

// 16 MiB: one game's positions share it, the last ones filling it for the earlier ones.
constexpr int TableBits = 21;
constexpr int DatabaseDiscs[3] = {8, 10, 12};

// The databases hold positions with yellow to move, the even disc counts.
int DatabaseOutcome(const void*, const solver::Bitboard& board) {
  const uint64_t code = solver::PositionCodeOf(board);
  const int value = PositionDatabase[(board.plies - 8) / 2]->Probe(code, solver::MirrorCode(code));
  if (value == NoValue || value == -NoValue) return solver::KnownResults::Unknown;
  return (value > 0) - (value < 0);
}

// The exact solver of one review: a table of its own, StopSearch as its stop flag and the
// databases available at the start as known results.
struct ReviewSolver {
  ReviewSolver() {
    for (int i = 0; i < 3; ++i)
      if (PositionDatabase[i] && PositionDatabase[i]->IsAvailable()) known.discs |= uint64_t{1} << DatabaseDiscs[i];
    known.lookup = DatabaseOutcome;
    solver.SetStopFlag(&StopSearch);
    solver.SetKnownResults(&known);
  }
  solver::TranspositionTable table{TableBits};
  solver::Solver solver{table};
  solver::KnownResults known;
};

// The search value of an exact score for the side to move of a position with `discs` discs:
// the winner completes four with its (22 - |score|)-th disc; the side to move has played
// discs / 2 of its own so far.
int ValueOfScore(int score, int discs) {
  if (score == 0) return 0;
  const int winnersDisc = 22 - std::abs(score);
  const int plies = score > 0 ? 2 * (winnersDisc - discs / 2) - 1 : 2 * (winnersDisc - (discs + 1) / 2);
  return score > 0 ? WinValue - plies : -(WinValue - plies);
}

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
  int PositionValue(int k);
  int Value(const solver::Bitboard& board, bool exact);
  void JudgeMove(int k);

  ReviewOptions options_;
  std::unique_ptr<ReviewSolver> solver_;
  GameReview review_;
  std::vector<solver::Bitboard> boards_;
  bool finishedByFour_ = false;  // the last move of the game completed four
};

// The last position of a finished game needs no search: the four or the full board decides it.
int Reviewer::PositionValue(int k) {
  const solver::Bitboard& board = boards_[k];
  const bool last = k + 1 == static_cast<int>(boards_.size());
  if (last && finishedByFour_) return LostNow;
  if (board.plies == solver::Cells) return 0;
  return Value(board, board.plies >= options_.exactFromDiscs);
}

int Reviewer::Value(const solver::Bitboard& board, bool exact) {
  if (board.CanWinAtOnce()) return WonAtOnce;
  solver::Solver& solver = solver_->solver;
  if (exact) {
    const int score = solver.Score(board);
    if (solver.Aborted()) return Undecided;
    return ValueOfScore(score, board.plies);
  }
  const solver::Outcome outcome = solver.Solve(board);
  if (solver.Aborted()) return Undecided;
  return static_cast<int>(outcome) * BookValue;
}

// Move k + 1 leads from position k to position k + 1, both decided by now. For a mistake,
// every other column is judged the way the position itself was: by its verdict.
void Reviewer::JudgeMove(int k) {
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
      value = ValueOfMove(Value(child, false));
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
  try {
    solver_ = std::make_unique<ReviewSolver>();
  } catch (const std::bad_alloc&) {
    // Without memory for the table nothing is decided: the review ends as a cancelled one.
    review_.cancelled = true;
    return review_;
  }
  for (int k = static_cast<int>(boards_.size()) - 1; k >= 0 && !Stopped(); --k) {
    const int value = PositionValue(k);
    if (Stopped()) break;
    review_.positions[k] = value;
    ++review_.decided;
    if (k < static_cast<int>(review_.plies.size())) JudgeMove(k);
    review_.ms = elapsed();
    if (progress) progress(review_);
  }
  const bool judged = review_.plies.empty() || !review_.plies.front().mistake || review_.plies.front().betterKnown;
  review_.cancelled = review_.decided < review_.PositionCount() || !judged;
  review_.ms = elapsed();
  return review_;
}

void ReportProgress(const GameReview& review) {
  ReportStatus(MessageText("_reviewpos") + " " + std::to_string(review.decided) + " " + MessageText("_reviewof") +
               " " + std::to_string(review.PositionCount()));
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

void ReviewGame() {
  ReportBusyCursor();
  StopSearch = 0;
  ReportLockControls();
  EngineBusy = 1;

  std::string moves;
  for (int k = 0; k < MoveCount; ++k) moves += static_cast<char>('0' + MoveRecord[k].column);
  ReportSideStatus("");
  LastGameReview = ReviewMoves(moves, {}, ReportProgress);
  ReportStatus(MessageText(LastGameReview.cancelled ? "_cancel" : "_fertig"));
  ReportReview(LastGameReview);

  ReportBusyCursor();
  ReportUnlockControls();
  ReportIdleCursor();
  StopSearch = 0;
  EngineBusy = 0;
  MoveNow = 0;
}
