// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/move_command.h"

#include <ostream>

#include "cli/command_progress.h"
#include "cli/console_language.h"
#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "cli/position_argument.h"
#include "cli/position_lines.h"
#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"

namespace {

std::string Shown(const std::string& moves) { return moves.empty() ? "-" : JsonEscaped(moves); }

void AnswerError(CliContext& context, const std::string& moves, const std::string& sentence) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"error\":" << JsonString(sentence) << "}\n";
  } else {
    context.out << Shown(moves) << "  " << Say("error") << ": " << sentence << "\n";
  }
  context.err << "korbalt-cli move: " << Shown(moves) << ": " << sentence << "\n";
}

void AnswerMove(CliContext& context, const std::string& moves, const ComputedMove& move) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"column\":" << move.column << ",\"value\":" << move.value
                << ",\"depth\":" << move.depth << ",\"book\":" << (move.book ? "true" : "false")
                << ",\"ms\":" << move.ms << ",\"nodes\":" << move.nodes << "}\n";
  } else {
    context.out << Shown(moves) << "  " << Say("column") << " " << move.column << "  " << Say("value") << " "
                << move.value << "  " << Say("depth") << " " << move.depth << (move.book ? "  " + Say("book") : "")
                << "  " << Say("time") << " " << TimeText(move.ms) << " " << Say("nodes") << " "
                << NodesText(move.nodes) << "\n";
  }
}

}  // namespace

int RunMove(CliContext& context, const std::vector<std::string>& args) {
  EngineCommandOptions options;
  std::string error = ParseEngineCommandOptions(args, {"--time", "--infinite"}, options);
  if (error.empty() && options.words.size() > 1) error = Say("one position only, not also \"{}\"", {options.words[1]});
  if (!error.empty()) {
    context.err << "korbalt-cli move: " << error << "\n";
    return 2;
  }
  PrepareEngine(context.options, options);
  Options.OpponentMode = OpponentKind::PlayerEngine;
  ConsoleReports reports;
  cKorbalt engine(reports);

  bool failed = false;
  ForEachPosition(
      options.words, context.in,
      [&](const std::string& word) {
        const std::string moves(MovesDigits(word));
        std::string problem = SetUpPosition(moves);
        if (problem.empty() && MainEngine.GameOver) problem = Say("the game is over: the last move made four in a row");
        if (problem.empty() && MainEngine.MoveCount == MaxMoves) problem = Say("the board is full");
        if (!problem.empty()) {
          AnswerError(context, moves, problem);
          failed = true;
          return;
        }
        // Each position is answered on its own, whatever the lines before it were.
        MainEngine.ClearTranspositionTable();
        RunEngineCommand(context, engine, reports, CmdComputeMove, "move");
        if (engine.MoveResult.column == 0) {
          AnswerError(context, moves, Say("the engine played no move"));
          failed = true;
          return;
        }
        AnswerMove(context, moves, engine.MoveResult);
        context.out.flush();
      },
      [&](const std::string& shown, const std::string& sentence) {
        AnswerError(context, shown, sentence);
        failed = true;
      },
      [&] { return !context.out; });
  return failed ? 2 : 0;
}
