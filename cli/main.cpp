#include <iostream>
#include <string>
#include <vector>

#include "dispatch.h"
#include "evaluate_command.h"
#include "match_command.h"
#include "move_command.h"
#include "play.h"
#include "random_command.h"
#include "review_command.h"
#include "score_command.h"
#include "solve_command.h"

namespace {

// One line per command; each command lives in its own file.
const CliCommand Commands[] = {
    {"evaluate", "", "value and text of every column (evaluate all moves)", RunEvaluate},
    {"solve", "--win | --loss", "proof search for a forced win / forced loss of the side to move", RunSolve},
    {"score", "[--time S] [--position]", "exact score of every column (or of the position), as the public test sets", RunScore},
    {"move", "[--time S | --infinite]", "the engine's move, value, depth, nodes, time", RunMove},
    {"match", "--games N --time S", "the engine against itself; prints each game's moves and result", RunMatch},
    {"random", "--plies N [--want +-=] [--time S]", "a random opening with a wanted outcome (default: any)", RunRandom},
    {"review", "", "where the game was thrown away: each move's value before and after, mistakes, better columns",
     RunReview},
    {"play", "", "a two-player shell: type columns, b (back), f (forward), n (new), q (quit)", RunPlay},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunCli(Commands, args, ExecutableFolder(), std::cin, std::cout, std::cerr);
}
