// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-solve: exact scores or win/draw/loss of positions given as column strings.
//   korbalt-solve [--weak] [--table BITS] [MOVES]
//   korbalt-solve --bench [--weak] [--table BITS] [--node-budget N] [--seconds S] [--max M] FILE...
// --bench solves every position of each scored file and prints one line per file: positions,
// finished, disagreements, wall and processor time, and per position (processor time): time,
// positions per second, nodes per second.
// Without MOVES it reads one position per line from standard input (the first word; blank
// lines and lines starting with '#' are skipped) and answers each on one line:
//   MOVES SCORE            (or MOVES win|draw|loss with --weak)
//   MOVES error: WHY       for a position that cannot be played (exit code 2 at the end)
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/solver/solver.h"
#include "tools/databases/test_set_bench.h"

namespace {

const char* OutcomeName(solver::Outcome outcome) {
  switch (outcome) {
    case solver::Outcome::Win:
      return "win";
    case solver::Outcome::Draw:
      return "draw";
    case solver::Outcome::Loss:
      return "loss";
  }
  return "?";
}

bool Answer(solver::Solver& solver, const std::string& moves, bool weak) {
  solver::Bitboard board;
  std::string error;
  const std::string text = moves == "-" ? "" : moves;
  if (!solver::ParseMoves(text, board, &error) || solver::HasFour(board.Opponent())) {
    if (error.empty()) error = "the game is over";
    std::cout << moves << " error: " << error << '\n';
    std::cerr << "korbalt-solve: " << moves << ": " << error << '\n';
    return false;
  }
  if (board.plies == solver::Cells) {
    std::cout << moves << (weak ? " draw" : " 0") << '\n';
    return true;
  }
  if (weak)
    std::cout << moves << ' ' << OutcomeName(solver.Solve(board)) << '\n';
  else
    std::cout << moves << ' ' << solver.Score(board) << '\n';
  return true;
}

int Usage() {
  std::cerr
      << "usage: korbalt-solve [--weak] [--table BITS] [MOVES]\n"
         "       korbalt-solve --bench [--weak] [--table BITS] [--node-budget N] [--seconds S] [--max M] FILE...\n"
         "  prints the exact score (or win/draw/loss with --weak) of each position\n";
  return 2;
}

int Bench(const std::vector<std::string>& files, int tableBits, const solver::BenchOptions& options) {
  solver::TranspositionTable table(tableBits);
  solver::Solver solver(table);
  bool allAgree = true;
  std::printf("%-14s %9s %9s %9s %9s %9s %12s %10s %10s\n", "set", "positions", "finished", "disagree", "wall s",
              "cpu s", "ms/position", "pos/s", "Mnodes/s");
  for (const std::string& file : files) {
    const solver::BenchResult r = solver::BenchTestSet(file, solver, table, options);
    if (!r.readable) {
      std::cerr << "korbalt-solve: cannot read " << file << '\n';
      allAgree = false;
      continue;
    }
    const std::string name = file.substr(file.find_last_of('/') + 1);
    // Per-position figures use processor time: the machine is shared.
    const double perPosition = r.positions ? r.cpuSeconds / r.positions : 0;
    std::printf("%-14s %9zu %9zu %9zu %9.2f %9.2f %12.3f %10.1f %10.2f\n", name.c_str(), r.positions, r.finished,
                r.mismatches, r.seconds, r.cpuSeconds, 1000 * perPosition, perPosition > 0 ? 1 / perPosition : 0,
                r.cpuSeconds > 0 ? r.nodes / r.cpuSeconds / 1e6 : 0);
    if (r.mismatches) {
      std::printf("  first disagreement: %s\n", r.firstMismatch.c_str());
      allAgree = false;
    }
    std::fflush(stdout);
  }
  return allAgree ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool weak = false, bench = false;
  int tableBits = 20;  // see GeneratorOptions::tableBits
  solver::BenchOptions benchOptions;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--weak"))
      weak = true;
    else if (!std::strcmp(argv[i], "--bench"))
      bench = true;
    else if (!std::strcmp(argv[i], "--table") && hasValue)
      tableBits = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--node-budget") && hasValue)
      benchOptions.nodeBudget = std::strtoull(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--seconds") && hasValue)
      benchOptions.secondsPerSet = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--max") && hasValue)
      benchOptions.maxPositions = std::strtoull(argv[++i], nullptr, 10);
    else if (argv[i][0] == '-' && argv[i][1] == '-')
      return Usage();
    else
      words.push_back(argv[i]);
  }
  if (tableBits < 10 || tableBits > 32) return Usage();
  if (bench) {
    benchOptions.weak = weak;
    return words.empty() ? Usage() : Bench(words, tableBits, benchOptions);
  }
  if (words.size() > 1) return Usage();
  const bool haveSingle = words.size() == 1;
  const std::string single = haveSingle ? words[0] : "";
  solver::TranspositionTable table(tableBits);
  solver::Solver solver(table);
  if (haveSingle) return Answer(solver, single, weak) ? 0 : 2;

  bool allGood = true;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string moves;
    if (!(words >> moves) || moves[0] == '#') continue;
    allGood = Answer(solver, moves, weak) && allGood;
    std::cout.flush();
  }
  return allGood ? 0 : 2;
}
