// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/hint_command.h"

#include <ostream>

#include "cli/analysis_positions.h"
#include "cli/command_progress.h"
#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"

namespace {

// The plies to the four, for a proven win or loss whose distance is known; 0 otherwise.
int PliesToEnd(int value, bool proven) {
  const int magnitude = value < 0 ? -value : value;
  // A book value says who wins but not how soon, so it gives 0 like an unproven one. Otherwise the
  // distance is what is missing from WinValue: both WinValue - 7 and its negative give 7 plies.
  if (!proven || magnitude <= DecidedValue || magnitude == BookValue) return 0;
  return WinValue - magnitude;
}

const char* Outcome(int value, bool proven) {
  if (!proven) return nullptr;
  // The null for an unproven value becomes a bare JSON null in AnswerHint, which keeps it apart
  // from the proven "draw" of value 0.
  return value > 0 ? "win" : value < 0 ? "loss" : "draw";
}

void AnswerHint(CliContext& context, const std::string& moves, const ComputedMove& hint) {
  const char* outcome = Outcome(hint.value, hint.proven);
  const int plies = PliesToEnd(hint.value, hint.proven);
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"column\":" << hint.column << ",\"value\":" << hint.value
                << ",\"outcome\":" << (outcome ? JsonString(outcome) : std::string("null")) << ",\"plies\":" << plies
                << ",\"depth\":" << hint.depth << ",\"ms\":" << hint.ms << ",\"nodes\":" << hint.nodes << "}\n";
    return;
  }
  // An empty verdict means not proven; the line then shows the search's value instead.
  const std::string verdict = HintVerdict(hint.value, hint.proven);
  context.out << ShownMoves(moves) << "  column " << hint.column << "  "
              << (verdict.empty() ? "value " + std::to_string(hint.value) + ", not proven" : verdict) << "  time "
              << TimeText(hint.ms) << " nodes " << NodesText(hint.nodes) << "\n";
}

}  // namespace

std::string HintVerdict(int value, bool proven) {
  if (!proven) return "";
  // Zero has to be settled first, since the choice of word below would call it "lost".
  if (value == 0) return "drawn";
  const int plies = PliesToEnd(value, proven);
  const std::string word = value > 0 ? "won" : "lost";
  // One ply gives "won in 1 ply" and twelve "lost in 12 plies"; 0 means that the distance is
  // unknown and leaves the bare word.
  return plies > 0 ? word + " in " + std::to_string(plies) + (plies == 1 ? " ply" : " plies") : word;
}

int RunHint(CliContext& context, const std::vector<std::string>& args) {
  return AnalyseEachPosition(
      context, {"hint", "", {"--time"}}, args,
      // The hint is the master's, for whichever side is to move.
      [] { Options.OpponentMode = OpponentKind::PlayerEngine; },
      [&](cKorbalt& engine, ConsoleReports& reports, const std::string& moves) {
        // Entries left by the search of an earlier position could otherwise influence this one,
        // and the answer would depend on the order of the input.
        MainEngine.ClearTranspositionTable();
        RunEngineCommand(context, engine, reports, EngineCommandCode::Hint, "hint");
        // Column 0 marks a missing result. The returned string is the error text for this
        // position, and an empty one means that it was answered.
        if (engine.HintResult.column == 0) return std::string("the engine gave no hint");
        AnswerHint(context, moves, engine.HintResult);
        return std::string();
      });
}
