// korbalt-solve: exact scores or win/draw/loss of positions given as column strings.
//   korbalt-solve [--weak] [--table BITS] [MOVES]
// Without MOVES it reads one position per line from standard input (the first word; blank
// lines and lines starting with '#' are skipped) and answers each on one line:
//   MOVES SCORE            (or MOVES win|draw|loss with --weak)
//   MOVES error: WHY       for a position that cannot be played (exit code 2 at the end)
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "solver.h"

namespace {

const char* OutcomeName(solver::Outcome outcome) {
  switch (outcome) {
    case solver::Outcome::Win: return "win";
    case solver::Outcome::Draw: return "draw";
    case solver::Outcome::Loss: return "loss";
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
  if (weak) std::cout << moves << ' ' << OutcomeName(solver.Solve(board)) << '\n';
  else std::cout << moves << ' ' << solver.Score(board) << '\n';
  return true;
}

int Usage() {
  std::cerr << "usage: korbalt-solve [--weak] [--table BITS] [MOVES]\n"
               "  prints the exact score (or win/draw/loss with --weak) of each position\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool weak = false;
  int tableBits = 24;
  std::string single;
  bool haveSingle = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--weak")) weak = true;
    else if (!std::strcmp(argv[i], "--table") && i + 1 < argc) tableBits = std::atoi(argv[++i]);
    else if (argv[i][0] == '-' && argv[i][1] == '-') return Usage();
    else {
      single = argv[i];
      haveSingle = true;
    }
  }
  if (tableBits < 10 || tableBits > 32) return Usage();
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
