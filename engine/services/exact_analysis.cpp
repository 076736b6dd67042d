// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/exact_analysis.h"

#include <memory>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/services/database.h"
#include "engine/services/exact_scores.h"
#include "engine/services/main_engine.h"
#include "engine/solver/position_code.h"

namespace exact {
namespace {

// 16 MiB: the analysed positions are single ones, and a table that fits the caches better
// beats a larger one that keeps more (the data tools measured the same).
constexpr int TableBits = 21;

constexpr int DatabaseDiscs[3] = {8, 10, 12};

bool Available(int index) { return PositionDatabase[index] && PositionDatabase[index]->IsAvailable(); }

// The databases hold positions with yellow to move, the even disc counts. A database is read
// (and checked) when the first position of its depth is asked, not when the solver is made:
// a run of middle games never waits for files it does not need.
int LookUpDatabase(const void*, const solver::Bitboard& board) {
  const int index = (board.plies - 8) / 2;
  if (!Available(index)) return solver::KnownResults::Unknown;
  const uint64_t code = solver::PositionCodeOf(board);
  const int value = PositionDatabase[index]->ProbeFromSolver(code, solver::MirrorCode(code));
  if (value == NoValue || value == -NoValue) return solver::KnownResults::Unknown;
  return (value > 0) - (value < 0);
}

int LookUpExactScore(const void*, const solver::Bitboard& board) {
  const ExactScoreDatabase* scores = OpeningExactScores;
  if (!scores) return solver::KnownResults::NoExactScore;
  const int score = scores->Score(board);
  return score == ExactScoreDatabase::NoScore ? solver::KnownResults::NoExactScore : score;
}

struct Analysis {
  solver::TranspositionTable table{TableBits};
  solver::Solver solver{table};
  solver::KnownResults databases;
};

Analysis& TheAnalysis() {
  static const std::unique_ptr<Analysis> analysis = [] {
    auto made = std::make_unique<Analysis>();
    made->databases.lookup = LookUpDatabase;
    for (int discs : DatabaseDiscs) made->databases.discs |= uint64_t{1} << discs;
    made->databases.exactLookup = LookUpExactScore;
    made->databases.exactDiscs = uint64_t{1} << ExactScoreDatabase::Discs;
    made->solver.SetStopFlag(&MainEngine.StopSearch);
    made->solver.SetKnownResults(&made->databases);
    return made;
  }();
  return *analysis;
}

}  // namespace

solver::Bitboard CurrentBoard() {
  uint64_t yellow = 0;
  uint64_t occupied = 0;
  for (int column = 1; column <= 7; ++column) {
    for (int slot = 6; slot >= 1; --slot) {
      const int disc = MainEngine.Cell(column, slot);
      if (disc == Empty) break;
      const uint64_t bit = uint64_t{1} << (7 * (column - 1) + (6 - slot));
      occupied |= bit;
      if (disc == Yellow) yellow |= bit;
    }
  }
  return solver::FromDiscs(yellow, occupied);
}

solver::Solver& AnalysisSolver() { return TheAnalysis().solver; }

const solver::KnownResults& KnownDatabaseResults() { return TheAnalysis().databases; }

void ForgetResults() { TheAnalysis().table.Clear(); }

int DatabaseReach(int discs) {
  for (int i = 0; i < 3; ++i)
    if (DatabaseDiscs[i] >= discs && Available(i)) return DatabaseDiscs[i];
  return 0;
}

// The winner completes four with its (22 - |score|)-th disc; yellow's k-th disc is the
// (2k - 1)-th of the game, red's the 2k-th.
int PliesToFour(int score, int discs) {
  const bool moverIsYellow = discs % 2 == 0;
  const bool winnerIsYellow = (score > 0) == moverIsYellow;
  const int winnersDiscs = 22 - (score > 0 ? score : -score);
  const int lastDisc = winnerIsYellow ? 2 * winnersDiscs - 1 : 2 * winnersDiscs;
  return lastDisc - discs;
}

int SearchValue(int score, int discs) {
  if (score == 0) return 0;
  const int value = WinValue - PliesToFour(score, discs);
  return score > 0 ? value : -value;
}

int ScoreOfValue(int value, int discs) {
  if (value == 0) return 0;
  const int plies = WinValue - (value > 0 ? value : -value);
  const int lastDisc = discs + plies;
  const int winnersDiscs = (lastDisc + 1) / 2;
  return value > 0 ? 22 - winnersDiscs : -(22 - winnersDiscs);
}

}  // namespace exact
