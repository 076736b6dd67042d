// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/review_command.h"

#include <algorithm>
#include <ostream>

#include "cli/analysis_positions.h"
#include "cli/console_language.h"
#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "cli/position_argument.h"
#include "cli/position_lines.h"
#include "engine/core/position.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_thread.h"
#include "engine/services/game_review.h"

namespace {

// Reviews whole games and prints, move by move, how the value changed and which moves were
// mistakes. RunReview lets AnalyseEachPosition go through the games; for each one its callback
// runs the engine's review command, waits for it and hands ReviewResult to one of the two
// printers. The printers only format that result, as one JSON object per game or as a summary line
// followed by a line per move.
void AnswerJson(std::ostream& out, const GameReview& review) {
  out << "{\"moves\":" << JsonString(review.moves) << ",\"plies\":[";
  for (const ReviewedMove& move : review.plies) {
    // Plies are numbered from 1, so only the first goes without a comma before it.
    out << (move.ply > 1 ? "," : "") << "{\"ply\":" << move.ply << ",\"column\":" << move.column
        << ",\"before\":" << move.before << ",\"after\":" << move.after
        << ",\"mistake\":" << (move.mistake ? "true" : "false") << ",\"better\":[";
    // The first better column may be any of the seven, so a flag and not the column number decides
    // on the comma: 3 and 5 give [3,5].
    bool first = true;
    for (int column = 1; column <= 7; ++column) {
      if (!move.Better(column)) continue;
      out << (first ? "" : ",") << column;
      first = false;
    }
    out << "]}";
  }
  out << "],\"ms\":" << review.ms << "}\n";
}

// One line per move: number, colour, column, value before -> value of the move, and on a
// mistake the columns that would have kept the value.
void AnswerText(std::ostream& out, const GameReview& review) {
  int mistakes = 0;
  for (const ReviewedMove& move : review.plies) mistakes += move.mistake;
  const std::string plies = std::to_string(review.plies.size());
  out << ShownMoves(review.moves) << "  "
      << (mistakes == 1 ? Say("{} moves, 1 mistake", {plies})
                        : Say("{} moves, {} mistakes", {plies, std::to_string(mistakes)}))
      << (review.cancelled ? ", " + Say("cancelled") : "") << "  " << Say("time") << " " << TimeText(review.ms) << "\n";
  for (const ReviewedMove& move : review.plies) {
    std::string line = std::to_string(move.ply);
    // Right-aligns the number in four places: ply 7 gets three blanks, ply 12 two. The min keeps
    // the unsigned subtraction from wrapping round on longer numbers.
    line.insert(0, 4 - std::min<size_t>(4, line.size()), ' ');
    // Yellow moves first, so the odd plies are yellow's.
    std::string colour = move.ply % 2 == 1 ? Say("yellow") : Say("red");
    // Pads to the six letters of "yellow", so "red" gets three blanks; the max keeps a longer
    // translated word from being cut.
    colour.resize(std::max<size_t>(colour.size(), 6), ' ');
    line += " " + colour + " ";
    line += std::to_string(move.column) + "  " + ReviewValueText(move.before) + " -> " + ReviewValueText(move.after);
    if (move.mistake) {
      // When the better columns are not known, the bare word avoids a "better:" with nothing after
      // it.
      if (!move.betterKnown) line += "  " + Say("mistake");
      if (move.betterKnown) {
        line += "  " + Say("mistake, better:");
        for (int column = 1; column <= 7; ++column)
          if (move.Better(column)) line += " " + std::to_string(column);
      }
    }
    out << line << "\n";
  }
}

}  // namespace

int RunReview(CliContext& context, const std::vector<std::string>& args) {
  // A finished game is what a review is for: only a game that cannot be played is refused.
  return AnalyseEachPosition(
      context, {"review", "", {}, true}, args, nullptr, [&](cKorbalt& engine, ConsoleReports&, const std::string&) {
        engine.StartEngine(EngineCommandCode::ReviewGame);
        // StartEngine only sets the review going; ReviewResult may be read once the engine is idle
        // again.
        engine.WaitUntilIdle(-1);
        if (context.options.json) {
          AnswerJson(context.out, engine.ReviewResult);
        } else {
          AnswerText(context.out, engine.ReviewResult);
        }
        return std::string();
      });
}
