// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-genbooks: the perfect book (book.1 .. book.7) and the opening book (book.sbk)
// from the eight-ply database, by minimax down to the empty board.
//   korbalt-genbooks --database books/book.8 --out-dir books [--verify N] [--table BITS]
// --verify N solves N random seven-disc positions of the opening book and checks that
// exactly the listed columns keep their value.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/solver/solver.h"
#include "tools/databases/book_files.h"
#include "tools/databases/database_generator.h"

namespace {

int Usage() {
  std::cerr << "usage: korbalt-genbooks --database FILE --out-dir DIR [--verify N] [--table BITS]\n";
  return 2;
}

// Solves the positions after each column of a book position and compares with the book.
bool VerifyEntry(solver::Solver& solver, const solver::Bitboard& board, int value, int32_t moves) {
  bool good = true;
  for (int c = 0; c < solver::Width; ++c) {
    if (!board.CanPlay(c)) continue;
    int got;
    if (board.CompletesFour(c))
      got = 1;
    else {
      solver::Bitboard child = board;
      child.PlayColumn(c);
      got = -static_cast<int>(solver.Solve(child));
    }
    bool listed = false;
    for (int32_t m = moves; m; m /= 10) listed |= (m % 10 == c + 1);
    if (listed != (got == value)) good = false;
  }
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  std::string database, outDir;
  int verify = 0, tableBits = 20;  // see GeneratorOptions::tableBits
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--database")
      database = argv[i + 1];
    else if (arg == "--out-dir")
      outDir = argv[i + 1];
    else if (arg == "--verify")
      verify = std::atoi(argv[i + 1]);
    else if (arg == "--table")
      tableBits = std::atoi(argv[i + 1]);
    else
      return Usage();
  }
  if (argc % 2 == 0 || database.empty() || outDir.empty()) return Usage();

  bool ok = false;
  const std::vector<uint64_t> records = solver::ReadDatabase(database, &ok);
  if (!ok) {
    std::cerr << "korbalt-genbooks: cannot read " << database << '\n';
    return 1;
  }
  std::vector<solver::LevelValues> values(9);
  values[8] = solver::ValuesFromDatabase(solver::PositionsAfter(8), records);
  for (int discs = 7; discs >= 0; --discs) values[discs] = solver::ValuesOneLevelUp({}, discs, values[discs + 1]);

  std::vector<solver::OpeningBookRecord> opening;
  std::string error;
  for (int discs = 0; discs <= 7; ++discs) {
    const solver::BookLevel level = solver::BuildBookLevel(discs, values[discs], values[discs + 1]);
    std::cerr << discs << " discs: " << level.won << " won, " << level.drawn << " drawn, " << level.lost
              << " lost; perfect book " << level.perfect.size() << ", opening book " << level.opening.size()
              << ", left out for a shared key " << level.keyClashes << '\n';
    if (discs < 7 && !solver::WritePerfectBook(outDir + "/book." + std::to_string(discs + 1), level.perfect, &error)) {
      std::cerr << "korbalt-genbooks: " << error << '\n';
      return 1;
    }
    opening.insert(opening.end(), level.opening.begin(), level.opening.end());
  }
  if (!solver::WriteOpeningBook(outDir + "/book.sbk", opening, &error)) {
    std::cerr << "korbalt-genbooks: " << error << '\n';
    return 1;
  }
  std::cerr << "wrote book.1 .. book.7 and book.sbk (" << opening.size() << " entries) to " << outDir << '\n';
  if (verify <= 0) return 0;

  // The books keep only keys, so the sample is drawn from the positions themselves.
  const auto positions = solver::PositionsAfter(7);
  solver::TranspositionTable table(tableBits);
  solver::Solver solver(table);
  std::mt19937 random(1);
  int checked = 0, wrong = 0;
  while (checked < verify) {
    const solver::Bitboard board = positions[random() % positions.size()].Board();
    const int value = values[7].at(solver::PairKey(board));
    if (value < 0) continue;
    const int32_t moves = solver::KeepingColumns(board, value, values[8]);
    if (!VerifyEntry(solver, board, value, moves)) ++wrong;
    ++checked;
  }
  std::cerr << "verified " << checked << " seven-disc entries with the solver: " << wrong << " wrong\n";
  return wrong ? 1 : 0;
}
