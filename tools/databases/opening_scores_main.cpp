// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-openingscores: the exact scores of every position with at most PLIES discs (one
// per mirror pair), as the lines of engine/solver/opening_scores_table.inc.
//   korbalt-openingscores [--data DIR] [--table BITS] PLIES > engine/solver/opening_scores_table.inc
// The databases in DIR/books (default: the shipped data folder) bound the search; the deepest
// positions are solved first and enter the table as exact results, so that each shallower
// one only has to read its children. The stored scores in the solver are not asked: they are
// what this tool makes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/services/database.h"
#include "engine/solver/position_code.h"
#include "engine/solver/solver.h"

namespace {

std::unique_ptr<cDB> Databases[3];

// The shipped databases hold yellow-to-move positions with 8, 10 and 12 discs.
int LookUp(const void*, const solver::Bitboard& board) {
  const cDB& database = *Databases[(board.plies - 8) / 2];
  const uint64_t code = solver::PositionCodeOf(board);
  const int value = database.Probe(code, solver::MirrorCode(code));
  if (value == NoValue || value == -NoValue) return solver::KnownResults::Unknown;
  return (value > 0) - (value < 0);
}

// Every position with `plies` discs, the first move string of each mirror pair in the order
// of column digits.
std::vector<std::string> PositionsWith(int plies) {
  std::vector<std::string> lines = {""};
  for (int ply = 0; ply < plies; ++ply) {
    std::vector<std::string> next;
    for (const std::string& line : lines)
      for (char column = '1'; column <= '7'; ++column) next.push_back(line + column);
    lines = std::move(next);
  }
  std::map<uint64_t, std::string> unique;
  for (const std::string& line : lines) {
    solver::Bitboard board;
    if (!solver::ParseMoves(line, board) || solver::HasFour(board.Opponent())) continue;
    unique.emplace(std::min(board.Key(), board.MirrorKey()), line);
  }
  std::vector<std::string> result;
  for (auto& [key, line] : unique) result.push_back(line);
  std::sort(result.begin(), result.end());
  return result;
}

int Usage() {
  std::cerr << "usage: korbalt-openingscores [--data DIR] [--table BITS] PLIES\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = KORBALT_DATA_DIR;
  int tableBits = 24;
  int plies = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--data" && i + 1 < argc)
      data = argv[++i];
    else if (word == "--table" && i + 1 < argc)
      tableBits = std::stoi(argv[++i]);
    else if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos)
      plies = std::stoi(word);
    else
      return Usage();
  }
  if (plies < 0 || plies > 8 || tableBits < 10 || tableBits > 34) return Usage();
  if (data.back() != '/') data += '/';

  solver::KnownResults known;
  known.lookup = LookUp;
  for (int i = 0; i < 3; ++i) {
    Databases[i] = std::make_unique<cDB>(i, data);
    if (Databases[i]->IsAvailable()) known.discs |= uint64_t{1} << (8 + 2 * i);
  }
  if (known.discs == 0) std::cerr << "korbalt-openingscores: no databases in " << data << "books, solving without\n";

  solver::TranspositionTable table(tableBits);
  solver::Solver solver(table);
  solver.SetKnownResults(&known);
  solver.UseStoredScores(false);
  std::vector<std::pair<std::string, int>> scores;
  for (int depth = plies; depth >= 0; --depth) {
    for (const std::string& moves : PositionsWith(depth)) {
      const auto start = std::chrono::steady_clock::now();
      solver::Bitboard board;
      solver::ParseMoves(moves, board);
      const int score = solver.Score(board);
      table.Store(std::min(board.Key(), board.MirrorKey()), board.plies, solver::Bound::Exact, score, -1);
      scores.emplace_back(moves, score);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      std::cerr << (moves.empty() ? "-" : moves) << ' ' << score << "  " << took.count() << " s\n";
    }
  }
  std::sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) {
    return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
  });
  for (const auto& [moves, score] : scores) std::printf("{\"%s\", %d},\n", moves.c_str(), score);
  return 0;
}
