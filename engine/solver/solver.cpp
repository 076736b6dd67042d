// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/solver.h"

#include <algorithm>

#include "engine/solver/opening_scores.h"

namespace solver {
namespace {

// Columns from the centre outwards: central discs take part in the most lines.
constexpr int CentreFirst[Width] = {3, 2, 4, 1, 5, 0, 6};

// Mirror symmetry only pays near the root, where mirrored transpositions are common and
// the extra key work is a small share of the node's cost.
constexpr int MirrorKeyPlies = 14;

// Below this many empty cells the table is left out: its probes miss the caches, and a
// subtree this small costs less to search again than to look up. Searched without the
// table, such nodes ran 4 to 5 times as many per second, and the whole search needed 35 %
// less processor time on middle games (15 to 27 discs) with 70 % more nodes.
// Below this many empty cells the table is left out: its probes miss the caches, and a
// subtree this small costs less to search again than to look up. Searched without the
// table, such nodes ran 4 to 5 times as many per second, and the whole search needed 35 %
// less processor time on middle games (15 to 27 discs) with 70 % more nodes.
constexpr int TableMinEmpty = 12;
// From there up to this many empty cells the solver's own small table serves (256 KiB, which
// stays in the processor's second-level cache), the shared table only above: 25 % less
// processor time on middle games, 13 % less on openings of 4 to 14 discs, than with the
// shared table of 16 MiB for all.
constexpr int NearTableMaxEmpty = 19;
constexpr int NearTableBits = 15;
// The children's probes before the search (the enhanced transposition cutoff) only where
// the subtrees are large enough to pay for a probe per child.
constexpr int ChildProbeMinEmpty = 14;

int MirrorColumn(int column) { return Width - 1 - column; }

constexpr uint64_t RowsFromBottom(int first) {
  uint64_t bits = 0;
  for (int row = first; row < Height; row += 2) bits |= BottomRow() << row;
  return bits;
}

// Rows 1, 3 and 5 counted from 1 at the bottom, and rows 2, 4 and 6.
constexpr uint64_t OddRows = RowsFromBottom(0);
constexpr uint64_t EvenRows = RowsFromBottom(1);

// Claimeven: when yellow is to move and every column holds an even number of discs, red can
// answer each disc in the same column, on top of it. Red then gets every empty cell of an
// even row and yellow every one of an odd row, whatever yellow plays. If those odd cells
// make no four for yellow, yellow cannot win (at most 0); if the even cells make one for
// red as well, red wins (at most -1). NoCeiling when the rule does not apply.
constexpr int NoCeiling = 100;
int FollowUpCeiling(const Bitboard& board) {
  if ((board.plies & 1) || (board.Playable() & EvenRows)) return NoCeiling;
  const uint64_t empty = FieldBits() ^ board.occupied;
  if (HasFour(board.mover | (empty & OddRows))) return NoCeiling;
  return HasFour(board.Opponent() | (empty & EvenRows)) ? -1 : 0;
}

// Narrows [alpha, beta] to the scores the node can still have: nobody wins before the
// opponent's next-but-one move or our own next move, and claimeven may cap our score. True,
// with the bound that ends the node, when nothing is left between them. Both searches start
// with this, before any move is tried.
inline bool WindowClosed(const Bitboard& board, int& alpha, int& beta, int& bound) {
  const int floor = -(Cells - 2 - board.plies) / 2;
  if (alpha < floor) {
    alpha = floor;
    if (alpha >= beta) {
      bound = alpha;
      return true;
    }
  }
  const int ceiling = (Cells - 1 - board.plies) / 2;
  if (beta > ceiling) {
    beta = ceiling;
    if (alpha >= beta) {
      bound = beta;
      return true;
    }
  }
  if (beta > -1) {
    const int followUp = FollowUpCeiling(board);
    if (beta > followUp) {
      beta = followUp;
      if (alpha >= beta) {
      bound = beta;
      return true;
    }
    }
  }
  return false;
}

struct KeyInTable {
  uint64_t key;
  bool mirrored;
};

KeyInTable TableKey(const Bitboard& board) {
  const uint64_t key = board.Key();
  if (board.plies >= MirrorKeyPlies) return {key, false};
  const uint64_t mirror = board.MirrorKey();
  return mirror < key ? KeyInTable{mirror, true} : KeyInTable{key, false};
}

struct Candidate {
  uint64_t cell;
  int column;
  int rank;
};

// Threats the move leaves behind (cells that would complete a four for the mover), so that
// moves building attacks come first; the table's remembered best move goes before all.
// The first player's threats are strongest on odd rows (counted from 1 at the bottom), the
// second player's on even rows: that is where zugzwang lets them be cashed in.
int MoveRank(const Bitboard& board, uint64_t cell) {
  const uint64_t own = board.mover | cell;
  const uint64_t threats = FourCompletingCells(own, board.occupied | cell);
  const uint64_t goodRows = (board.plies % 2 == 0) ? OddRows : EvenRows;
  return 2 * CountCells(threats & goodRows) + CountCells(threats & ~goodRows);
}

}  // namespace

Solver::NearTable::NearTable() : table(std::make_unique<TranspositionTable>(NearTableBits)) {}

TranspositionTable& Solver::TableFor(int empty) { return empty <= NearTableMaxEmpty ? *near_.table : table_; }

// What the shared table forgets, the solver's own table forgets as well.
void Solver::FollowClears() {
  const uint64_t clears = table_.Clears();
  if (clears == near_.clears) return;
  near_.table->Clear();
  near_.clears = clears;
}

int Solver::Score(const Bitboard& board) {
  return Score(board, -(Cells - board.plies) / 2, (Cells + 1 - board.plies) / 2);
}

int Solver::Score(const Bitboard& board, int low, int high) {
  aborted_ = false;
  FollowClears();
  if (board.CanWinAtOnce()) return (Cells + 1 - board.plies) / 2;
  while (low < high) {
    // Probe near zero first: the sign is cheap and narrows the rest.
    int middle = low + (high - low) / 2;
    if (middle <= 0 && low / 2 < middle)
      middle = low / 2;
    else if (middle >= 0 && high / 2 > middle)
      middle = high / 2;
    const int result = Search(board, middle, middle + 1);
    if (aborted_) return 0;
    if (result <= middle)
      high = result;
    else
      low = result;
  }
  return low;
}

Outcome Solver::Solve(const Bitboard& board) {
  aborted_ = false;
  FollowClears();
  if (board.CanWinAtOnce()) return Outcome::Win;
  const int above = Search(board, 0, 1);
  if (aborted_) return Outcome::Draw;
  if (above > 0) return Outcome::Win;
  const int below = Search(board, -1, 0);
  return below < 0 ? Outcome::Loss : Outcome::Draw;
}

bool Solver::ScoresAtLeast(const Bitboard& board, int score) {
  aborted_ = false;
  FollowClears();
  if (board.CanWinAtOnce()) return (Cells + 1 - board.plies) / 2 >= score;
  return Search(board, score - 1, score) >= score;
}

// Counting every node, looking at the stop flag only now and then: a relaxed load is cheap,
// but not free at ten million nodes a second.
bool Solver::ShouldStop() {
  if (++nodes_ > budget_) return aborted_ = true;
  if ((nodes_ & 4095) != 0) return false;
  if (stop_ && stop_->load(std::memory_order_relaxed)) return aborted_ = true;
  if (cancel_ && cancel_->load(std::memory_order_relaxed)) return aborted_ = true;
  if (hasDeadline_ && std::chrono::steady_clock::now() >= deadline_) return aborted_ = true;
  return false;
}

// Precondition of both searches: the side to move cannot complete four at once (the caller
// checked it, or the previous move was chosen among the safe ones).

// The nodes near the end of the game: no table, no known results, and the columns from the
// centre outwards. Ordering them by threats cost more than the nodes it saved here.
int Solver::SearchEndgame(const Bitboard& board, int alpha, int beta) {
  if (ShouldStop()) return 0;
  const uint64_t safe = board.SafeMoves();
  if (safe == 0) return -(Cells - board.plies) / 2;
  if (board.plies >= Cells - 2) return 0;
  if (int bound; WindowClosed(board, alpha, beta, bound)) return bound;
  for (int column : CentreFirst) {
    const uint64_t cell = safe & ColumnBits(column);
    if (!cell) continue;
    Bitboard child = board;
    child.Play(cell);
    const int score = -SearchEndgame(child, -beta, -alpha);
    if (aborted_) return 0;
    if (score >= beta) return score;
    if (score > alpha) alpha = score;
  }
  return alpha;
}

int Solver::Search(const Bitboard& board, int alpha, int beta) {
  if (Cells - board.plies < TableMinEmpty) return SearchEndgame(board, alpha, beta);
  if (ShouldStop()) return 0;
  const uint64_t safe = board.SafeMoves();
  if (safe == 0) return -(Cells - board.plies) / 2;  // the opponent completes four next
  if (board.plies >= Cells - 2) return 0;            // no four can come any more
  if (int bound; WindowClosed(board, alpha, beta, bound)) return bound;

  if (storedScores_ && board.plies <= StoredScorePlies) {
    const int stored = StoredScore(board);
    if (stored != NoStoredScore) return stored;
  }
  // An exact score ends the node whatever the window: the opening database answers here.
  if (known_ && known_->CoversExactly(board.plies)) {
    const int exact = known_->exactLookup(known_->context, board);
    if (exact != KnownResults::NoExactScore) return exact;
  }

  const auto [key, mirrored] = TableKey(board);
  const int empty = Cells - board.plies;
  TranspositionTable& table = TableFor(empty);
  const TableHit hit = table.Probe(key);
  int hintColumn = -1;
  if (hit.bound != Bound::None) {
    if (hit.bound == Bound::Exact) return hit.score;
    if (hit.bound == Bound::Lower && hit.score > alpha) {
      alpha = hit.score;
      if (alpha >= beta) return alpha;
    }
    if (hit.bound == Bound::Upper && hit.score < beta) {
      beta = hit.score;
      if (alpha >= beta) return beta;
    }
    if (hit.bestColumn >= 0) hintColumn = mirrored ? MirrorColumn(hit.bestColumn) : hit.bestColumn;
  }

  if (known_ && known_->Covers(board.plies)) {
    const int known = known_->lookup(known_->context, board);
    if (known != KnownResults::Unknown) {
      ++knownAnswers_;
      if (known == 0) {
        table.Store(key, board.plies, Bound::Exact, 0, -1);
        return 0;
      }
      if (known > 0 && alpha < 1) {
        alpha = 1;
        table.Store(key, board.plies, Bound::Lower, 1, -1);
        if (alpha >= beta) return alpha;
      }
      if (known < 0 && beta > -1) {
        beta = -1;
        table.Store(key, board.plies, Bound::Upper, -1, -1);
        if (alpha >= beta) return beta;
      }
    }
  }

  // A child already known to be bad enough for the opponent ends the node before any search.
  // The probe per child paid for itself on eight-ply positions (37 % less processor time
  // than not probing); its loads also bring the children's entries into the cache.
  const bool probeChildren = empty >= ChildProbeMinEmpty;
  TranspositionTable& childTable = TableFor(empty - 1);
  if (probeChildren) {
    for (uint64_t rest = safe; rest; rest &= rest - 1) {
      Bitboard child = board;
      child.Play(rest & (~rest + 1));
      const TableHit seen = childTable.Probe(TableKey(child).key);
      if ((seen.bound == Bound::Upper || seen.bound == Bound::Exact) && -seen.score >= beta) return -seen.score;
    }
  }

  Candidate moves[Width];
  int count = 0;
  for (int column : CentreFirst) {
    const uint64_t cell = safe & ColumnBits(column);
    if (!cell) continue;
    const int rank = column == hintColumn ? 1000 : MoveRank(board, cell);
    int at = count++;
    while (at > 0 && moves[at - 1].rank < rank) {  // stable: ties keep the centre order
      moves[at] = moves[at - 1];
      --at;
    }
    moves[at] = {cell, column, rank};
  }

  // Where the children were not probed, the next child's entry is asked for while this one
  // is searched.
  const bool prefetchNext = !probeChildren && empty - 1 >= TableMinEmpty;
  const int startAlpha = alpha;
  int bestColumn = moves[0].column;
  for (int i = 0; i < count; ++i) {
    Bitboard child = board;
    child.Play(moves[i].cell);
    if (prefetchNext && i + 1 < count) {
      Bitboard next = board;
      next.Play(moves[i + 1].cell);
      childTable.Prefetch(TableKey(next).key);
    }
    const int score = -Search(child, -beta, -alpha);
    if (aborted_) return 0;
    if (score >= beta) {
      table.Store(key, board.plies, Bound::Lower, score, mirrored ? MirrorColumn(moves[i].column) : moves[i].column);
      return score;
    }
    if (score > alpha) {
      alpha = score;
      bestColumn = moves[i].column;
    }
  }
  table.Store(key, board.plies, alpha > startAlpha ? Bound::Exact : Bound::Upper, alpha,
               mirrored ? MirrorColumn(bestColumn) : bestColumn);
  return alpha;
}

}  // namespace solver
