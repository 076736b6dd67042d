// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/analysis_positions.h"

#include <ostream>

#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/evaluate_all.h"
#include "cli/json_text.h"
#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "cli/position_argument.h"
#include "cli/position_lines.h"
#include "engine/services/main_engine.h"

namespace {

std::string SetUpAnalysedPosition(const std::string& moves) {
  std::string problem = SetUpPosition(moves);
  if (problem.empty() && MainEngine.GameOver) problem = "the game is over: the last move made four in a row";
  if (problem.empty() && MainEngine.MoveCount == MaxMoves) problem = "the board is full";
  return problem;
}

void AnswerPositionError(CliContext& context, const std::string& command, const std::string& moves,
                         const std::string& sentence) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"error\":" << JsonString(sentence) << "}\n";
  } else {
    context.out << ShownMoves(moves) << "  error: " << sentence << "\n";
  }
  context.err << "korbalt-cli " << command << ": " << ShownMoves(moves) << ": " << sentence << "\n";
}

}  // namespace

int AnalyseEachPosition(CliContext& context, const std::string& command, const std::vector<std::string>& args,
                        std::string problem,
                        const std::function<void(cKorbalt& engine, ConsoleReports& reports, const std::string& moves)>& analyse) {
  EngineCommandOptions options;
  if (problem.empty()) problem = ParseEngineCommandOptions(args, {}, options);
  if (problem.empty() && options.words.size() > 1) problem = "one position only, not also \"" + options.words[1] + "\"";
  if (!problem.empty()) {
    context.err << "korbalt-cli " << command << ": " << problem << "\n";
    return 2;
  }
  PrepareEngine(context.options, options);
  Options.AnalysisUserBook = context.options.userBook;
  ConsoleReports reports;
  cKorbalt engine(reports);

  bool failed = false;
  ForEachPosition(options.words, context.in, [&](const std::string& word) {
    const std::string moves(MovesDigits(word));
    const std::string bad = SetUpAnalysedPosition(moves);
    if (!bad.empty()) {
      AnswerPositionError(context, command, moves, bad);
      failed = true;
      return;
    }
    analyse(engine, reports, moves);
    context.out.flush();
  }, [&](const std::string& shown, const std::string& sentence) {
    AnswerPositionError(context, command, shown, sentence);
    failed = true;
  });
  return failed ? 2 : 0;
}
