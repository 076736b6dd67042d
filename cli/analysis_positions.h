// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the analysis commands of korbalt-cli (evaluate, solve) share: their arguments, the
// engine on its thread, and each position set up in turn, or answered as one that cannot be
// analysed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cli/dispatch.h"
#include "cli/json_text.h"
#include "engine/services/analysis_pool.h"

class cKorbalt;
class ConsoleReports;

// How a command takes its positions.
struct PositionCommand {
  std::string name;                  // "move": names the command in its complaints
  std::string problem;               // what the command already found wrong with its own arguments
  std::vector<std::string> options;  // the options the command leaves to the driver: "--time", "--infinite"
  // A game already won or a full board is answered too: the review is for finished games,
  // and it takes one game, where the others take one position.
  bool finishedGames = false;
};

// The answer to one position: empty when it was written, otherwise the sentence of its error.
using PositionAnswer = std::function<std::string(cKorbalt& engine, ConsoleReports& reports, const std::string& moves)>;

// The one per-position loop of the command-line tool. Reads the command's MOVES from `args`,
// prepares the engine (table, book, time per move from `--time`), lets `setUp` set the
// options of the command, makes the engine and calls `analyse` for every position that can be
// answered, with the position on the board. A bad game (and, unless `finishedGames`, a game
// already won or a full board) is answered with its error instead. Answers the exit code: 0,
// or 2 when an argument or a position was bad.
int AnalyseEachPosition(CliContext& context, const PositionCommand& command, const std::vector<std::string>& args,
                        const std::function<void()>& setUp, const PositionAnswer& analyse);

// The analysis commands' form (evaluate, solve, score): no options of their own left, and
// the analysis reads and writes the user book as --no-userbook says.
int AnalyseEachPosition(
    CliContext& context, const std::string& command, const std::vector<std::string>& args, std::string problem,
    const std::function<void(cKorbalt& engine, ConsoleReports& reports, const std::string& moves)>& analyse);

// One position's share of a run that answers several positions at once: jobs for the analysis
// threads (each on its own bitboards, never the shared position) and the answer, written on
// the calling thread once the jobs and every earlier answer are done. The answer is told the
// milliseconds from the position's beginning to the end of its last job (not the wait for
// the answers before it).
struct PositionWork {
  std::vector<AnalysisPool::Job> jobs;
  std::function<void(int64_t ms)> answer;
  int depth = 0;  // the depth the progress display shows while its answer is awaited; 0: "?"
};

// As AnalyseEachPosition, for commands whose work is solver jobs. `begin` runs on the calling
// thread with the position on the board. With one analysis thread the jobs run there too,
// one position after the other. With more, the positions are worked on several at once by a
// pool of analysis threads while the input is still being read; the answers come in the
// order of the input, each as soon as it and all before it are done, so a user who types
// one line at a time gets each answer at once. The progress display (--progress) follows the
// answer awaited.
int AnalyseEachPositionAtOnce(CliContext& context, const std::string& command, const std::vector<std::string>& args,
                              std::string problem, const std::function<PositionWork(const std::string& moves)>& begin);

// MOVES as the text answers show it: "-" for the empty board.
inline std::string ShownMoves(const std::string& moves) { return moves.empty() ? "-" : JsonEscaped(moves); }
