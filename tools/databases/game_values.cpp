// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/game_values.h"

#include <algorithm>

#include "engine/solver/position_code.h"
#include "tools/databases/database_record.h"

namespace solver {
namespace {

// The stored value of `code`: +1 when absent (a database holds only positions not won).
int StoredValue(const std::vector<uint64_t>& records, uint64_t code) {
  // The comparison drops the low 7 bits of N, so the search finds a code whatever value is stored
  // with it. The records must be sorted.
  const auto at =
      std::lower_bound(records.begin(), records.end(), code, [](uint64_t n, uint64_t c) { return CodeOf(n) < c; });
  // 2 lies outside the three results and marks an absent code, so that the caller can try the
  // mirror image before taking the position as won.
  if (at == records.end() || CodeOf(*at) != code) return 2;
  const unsigned value = ValueOf(*at);
  // Tested before the win flag, because the count 44 means a draw whatever bit 6 says.
  if ((value & 63) == DrawCount) return 0;
  return (value & WinFlag) ? 1 : -1;
}

}  // namespace

LevelValues ValuesFromDatabase(const std::vector<ListedPosition>& positions, const std::vector<uint64_t>& records) {
  LevelValues values;
  values.reserve(positions.size());
  for (const ListedPosition& p : positions) {
    int value = StoredValue(records, p.code);
    if (value == 2) value = StoredValue(records, MirrorCode(p.code));
    values[PairKey(p.Board())] = static_cast<int8_t>(value == 2 ? 1 : value);
  }
  return values;
}

// The win is tested before the move is played, so a child that is looked up never contains a four.
// `deeper` must hold each such child unless the board is full, since at() throws for an absent
// key.
int ValueOfMove(const Bitboard& board, int column, const LevelValues& deeper) {
  if (board.CompletesFour(column)) return 1;
  Bitboard child = board;
  child.PlayColumn(column);
  if (child.plies == Cells) return 0;
  // The child's value is for the opponent, who moves next: a child worth -1 is worth 1 here.
  return -deeper.at(PairKey(child));
}

LevelValues ValuesOneLevelUp(const Bitboard& start, int plies, const LevelValues& deeper) {
  LevelValues values;
  for (const ListedPosition& p : PositionsAfter(plies, start)) {
    const Bitboard board = p.Board();
    int best = -1;
    // Stops at the first winning move, as nothing can beat 1.
    for (int c = 0; c < Width && best < 1; ++c)
      if (board.CanPlay(c)) best = std::max(best, ValueOfMove(board, c, deeper));
    values[PairKey(board)] = static_cast<int8_t>(best);
  }
  return values;
}

LevelAgreement CheckAgainstDeeper(const Bitboard& start, int plies, const std::vector<uint64_t>& records,
                                  const std::vector<uint64_t>& deeperRecords) {
  // Each step needs the complete values one ply deeper, so the order is fixed: for 8 plies, the
  // records at 10 give the values at 9, and those give the values at 8.
  LevelValues derived = ValuesFromDatabase(PositionsAfter(plies + 2, start), deeperRecords);
  derived = ValuesOneLevelUp(start, plies + 1, derived);
  derived = ValuesOneLevelUp(start, plies, derived);

  LevelAgreement agreement;
  const auto positions = PositionsAfter(plies, start);
  const LevelValues stored = ValuesFromDatabase(positions, records);
  for (const ListedPosition& p : positions) {
    const uint64_t key = PairKey(p.Board());
    const int value = stored.at(key);
    ++agreement.positions;
    agreement.won += value > 0;
    agreement.drawn += value == 0;
    agreement.lost += value < 0;
    // The counter rises only on a mismatch, and its old value is 0 just once, so the code of the
    // first mismatch is kept.
    if (value != derived.at(key) && agreement.disagreements++ == 0) agreement.firstDisagreement = p.code;
  }
  return agreement;
}

}  // namespace solver
