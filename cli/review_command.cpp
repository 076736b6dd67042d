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

void AnswerJson(std::ostream& out, const GameReview& review) {
  out << "{\"moves\":" << JsonString(review.moves) << ",\"plies\":[";
  for (const ReviewedMove& move : review.plies) {
    out << (move.ply > 1 ? "," : "") << "{\"ply\":" << move.ply << ",\"column\":" << move.column
        << ",\"before\":" << move.before << ",\"after\":" << move.after
        << ",\"mistake\":" << (move.mistake ? "true" : "false") << ",\"better\":[";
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
    line.insert(0, 4 - std::min<size_t>(4, line.size()), ' ');
    std::string colour = move.ply % 2 == 1 ? Say("yellow") : Say("red");
    colour.resize(std::max<size_t>(colour.size(), 6), ' ');
    line += " " + colour + " ";
    line += std::to_string(move.column) + "  " + ReviewValueText(move.before) + " -> " + ReviewValueText(move.after);
    if (move.mistake) {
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

void AnswerError(CliContext& context, const std::string& moves, const std::string& sentence) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"error\":" << JsonString(sentence) << "}\n";
  } else {
    context.out << ShownMoves(moves) << "  " << Say("error") << ": " << sentence << "\n";
  }
  context.err << "korbalt-cli review: " << ShownMoves(moves) << ": " << sentence << "\n";
}

}  // namespace

int RunReview(CliContext& context, const std::vector<std::string>& args) {
  EngineCommandOptions options;
  std::string problem = ParseEngineCommandOptions(args, {}, options);
  if (problem.empty() && options.words.size() > 1) problem = Say("one game only, not also \"{}\"", {options.words[1]});
  if (!problem.empty()) {
    context.err << "korbalt-cli review: " << problem << "\n";
    return 2;
  }
  PrepareEngine(context.options, options);
  ConsoleReports reports;
  cKorbalt engine(reports);

  bool failed = false;
  ForEachPosition(
      options.words, context.in,
      [&](const std::string& word) {
        const std::string moves(MovesDigits(word));
        // A finished game is what a review is for: only a game that cannot be played is refused.
        const std::string bad = SetUpPosition(moves);
        if (!bad.empty()) {
          AnswerError(context, moves, bad);
          failed = true;
          return;
        }
        engine.StartEngine(CmdReviewGame);
        engine.WaitUntilIdle(-1);
        if (context.options.json) {
          AnswerJson(context.out, engine.ReviewResult);
        } else {
          AnswerText(context.out, engine.ReviewResult);
        }
        context.out.flush();
      },
      [&](const std::string& shown, const std::string& sentence) {
        AnswerError(context, shown, sentence);
        failed = true;
      },
      [&] { return !context.out; });
  return failed ? 2 : 0;
}
