// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/move_command.h"

#include <ostream>

#include "cli/analysis_positions.h"
#include "cli/command_progress.h"
#include "cli/console_language.h"
#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"

namespace {

// Answers each position with the move the engine chooses for it. RunMove gives AnalyseEachPosition
// the accepted options, a step that sets the opponent mode and a step for one position. The latter
// clears the transposition table, runs the ComputeMove command and passes engine.MoveResult to
// AnswerMove, which writes one line as JSON or as console text.
void AnswerMove(CliContext& context, const std::string& moves, const ComputedMove& move) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"column\":" << move.column << ",\"value\":" << move.value
                << ",\"depth\":" << move.depth << ",\"book\":" << (move.book ? "true" : "false")
                << ",\"ms\":" << move.ms << ",\"nodes\":" << move.nodes << "}\n";
  } else {
    context.out << ShownMoves(moves) << "  " << Say("column") << " " << move.column << "  " << Say("value") << " "
                << move.value << "  " << Say("depth") << " " << move.depth << (move.book ? "  " + Say("book") : "")
                << "  " << Say("time") << " " << TimeText(move.ms) << " " << Say("nodes") << " "
                << NodesText(move.nodes) << "\n";
  }
}

}  // namespace

int RunMove(CliContext& context, const std::vector<std::string>& args) {
  return AnalyseEachPosition(
      context, {"move", "", {"--time", "--infinite"}}, args,
      [] { Options.OpponentMode = OpponentKind::PlayerEngine; },
      [&](cKorbalt& engine, ConsoleReports& reports, const std::string& moves) {
        // Each position is answered on its own, whatever the lines before it were.
        MainEngine.ClearTranspositionTable();
        // MoveResult is read right after this call, so the command has to be finished when it
        // returns.
        RunEngineCommand(context, engine, reports, EngineCommandCode::ComputeMove, "move");
        // Column 0 means that no move was made. The returned text is the error for this position;
        // the empty string below reports success.
        if (engine.MoveResult.column == 0) return Say("the engine played no move");
        AnswerMove(context, moves, engine.MoveResult);
        return std::string();
      });
}
