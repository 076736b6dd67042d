// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/console_language.h"
#include "cli/dispatch.h"
#include "cli/evaluate_command.h"
#include "cli/hint_command.h"
#include "cli/match_command.h"
#include "cli/move_command.h"
#include "cli/play.h"
#include "cli/random_command.h"
#include "cli/review_command.h"
#include "cli/score_command.h"
#include "cli/solve_command.h"
#include "cli/standard_streams.h"
#include "engine/services/paths.h"

namespace {

// One entry per command; each command lives in its own file.
const CliCommand Commands[] = {
    {"evaluate", "[MOVES]", "value and text of every column (evaluate all moves)", RunEvaluate},
    {"solve", "--win | --loss [--time S] [MOVES]", "proof search for a forced win / forced loss of the side to move",
     RunSolve,
     "  --win          prove that the side to move wins, and with which column\n"
     "  --loss         prove that the side to move loses whatever it plays\n"
     "  --time S       give up each position after S seconds (default: no limit)\n"},
    {"score", "[--time S] [--position] [MOVES]",
     "exact score of every column (or of the position), as the public test sets", RunScore,
     "  --time S       leave a column (or the position) not finished after S seconds as \"?\"\n"
     "                 (default: no limit)\n"
     "  --position     the position's own score instead of one per column\n"},
    {"review", "[MOVES]",
     "where the game was thrown away: each move's value before and after, mistakes, better columns", RunReview},
    {"move", "[--time S | --infinite] [MOVES]", "the engine's move, value, depth, nodes, time", RunMove,
     "  --time S       thinking time per move in seconds, at least 0.2 (default 10)\n"
     "  --infinite     think until the result is proven (or the process is stopped)\n"},
    {"hint", "[--time S] [MOVES]",
     "the hint: the master's column for the side to move, and whether the position is won, drawn or lost", RunHint,
     "  --time S       thinking time in seconds, at least 0.2 (default 10); in a lost position the\n"
     "                 column is the longest defence\n"},
    {"match", "--games N --time S [--level A,B]", "the engine against itself; prints each game's moves and result",
     RunMatch,
     "  --games N      the number of games (default 1)\n"
     "  --time S       thinking time per move in seconds, at least 0.2 (default 10)\n"
     "  --level A,B    the playing strengths of the two sides, 1 (beginner) to 5 (master) or random;\n"
     "                 the sides swap colours from game to game (default 5,5)\n"},
    {"random", "--plies N [--want +-=] [--time S]", "a random opening with a wanted outcome (default: any)", RunRandom,
     "  --plies N      random plies from the empty board, 1 to 10\n"
     "  --want +-=     the outcomes to accept for the side then to move: + won, - lost, = drawn\n"
     "                 (default: any of the three)\n"
     "  --time S       give up after S seconds (default: no limit)\n"},
    {"play", "", "a two-player shell: type columns, b (back), f (forward), n (new), q (quit)", RunPlay},
};

}  // namespace

// Only the surroundings of the process are gathered here: arguments, program folder, streams,
// terminal and language. They are passed to RunCli as parameters, together with the command table,
// so that a new command needs an entry in Commands and its include but no change in this function.
int main(int argc, char** argv) {
  // This has to come before anything that opens a file. The system gives a new file the lowest
  // free descriptor, so if the caller had closed descriptor 2, the next file opened could become
  // standard error and receive the messages meant for the console.
  OccupyClosedStandardStreams();
  // The tool reads and writes only through the C++ streams: unsynchronised, the input is
  // read in blocks rather than a character at a time.
  std::ios_base::sync_with_stdio(false);
  // The program's own name in argv[0] is left out, so the first element is the command word:
  // "korbalt-cli hint --time 5" gives "hint", "--time", "5". Without arguments the vector is
  // empty.
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The terminal test looks at standard error and not at standard output, so sending the answers
  // to a file or a pipe does not change its result. isatty returns 1 for a terminal and 0
  // otherwise. What RunCli returns becomes the exit code of the process.
  return RunCli(Commands, args, FindProgramFolder(ExecutableFolder()), std::cin, std::cout, std::cerr,
                isatty(STDERR_FILENO) == 1, EnvironmentIsGerman());
}
