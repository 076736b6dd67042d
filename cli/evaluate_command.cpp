// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/evaluate_command.h"

#include <chrono>
#include <memory>
#include <ostream>

#include "cli/analysis_positions.h"
#include "cli/command_progress.h"
#include "cli/console_language.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "cli/position_argument.h"
#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/services/analysis_threads.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"

namespace {

// Answers each position with the value and text of its seven columns, by one of two routes that
// meet in AnswerEvaluation. With more than one analysis thread a position becomes a PositionWork,
// whose jobs share one ColumnEvaluation and whose answer step collects their results; with one
// thread the engine runs its EvaluateAll command for the position. Both routes fill an Evaluated,
// so the output has the same form whatever the thread count. Both also rely on the global
// MainEngine holding the position in hand.
struct Evaluated {
  ColumnValues values;
  SearchInfoTexts texts;
  int64_t ms = 0;
  uint64_t nodes = 0;
};

void AnswerEvaluation(CliContext& context, const std::string& moves, const Evaluated& result) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"values\":[";
    // Values are indexed by the column itself but texts from zero: column 1 reads value[1] and
    // texts[0].
    for (int column = 1; column <= 7; ++column) context.out << (column > 1 ? "," : "") << result.values.value[column];
    context.out << "],\"texts\":[";
    for (int column = 1; column <= 7; ++column)
      context.out << (column > 1 ? "," : "") << JsonString(result.texts[column - 1]);
    context.out << "],\"ms\":" << result.ms << ",\"nodes\":" << result.nodes << "}\n";
    return;
  }
  context.out << ShownMoves(moves);
  for (int column = 1; column <= 7; ++column) context.out << "  " << column << ":" << result.texts[column - 1];
  context.out << "  " << Say("time") << " " << TimeText(result.ms) << Say("nodes") << " " << NodesText(result.nodes)
              << "\n";
}

}  // namespace

int RunEvaluate(CliContext& context, const std::vector<std::string>& args) {
  // With several threads the positions are evaluated several at once; one thread keeps the
  // engine command, with its progress line.
  if (AnalysisThreadCount() > 1) {
    return AnalyseEachPositionAtOnce(context, "evaluate", args, "", [&](const std::string& moves) {
      // Shared ownership: the jobs and the answer step run after this lambda has returned, and
      // each holds its own pointer to the evaluation.
      auto evaluation = std::make_shared<ColumnEvaluation>(Options.AnalysisUserBook);
      PositionWork work;
      // With ten discs played and no database reach, the depth is the 42 - 10 = 32 plies left on
      // the board; a reach of 20 would make it 10.
      const int reach = exact::DatabaseReach(MainEngine.MoveCount + 1);  // as the command's status names it
      work.depth = (reach ? reach : MaxMoves) - MainEngine.MoveCount;
      for (int job = 0; job < evaluation->Jobs(); ++job)
        work.jobs.push_back([evaluation, job](solver::Solver& solver) { evaluation->Solve(solver, job); });
      work.answer = [&context, evaluation, moves](int64_t ms) {
        // MainEngine is one global position, and setting up other positions may have replaced this
        // one since its jobs were made.
        SetUpPosition(moves);  // as it was when the evaluation began
        const ColumnValues values = evaluation->Finish();
        AnswerEvaluation(context, moves, {values, evaluation->Texts(), ms, evaluation->Nodes()});
      };
      return work;
    });
  }
  return AnalyseEachPosition(
      context, "evaluate", args, "", [&](cKorbalt& engine, ConsoleReports& reports, const std::string& moves) {
        // A column for which the command reports no text is then answered as "?" and not with the
        // previous position's text.
        reports.infoFields.fill("?");
        MainEngine.NodeCount = 0;
        const auto start = std::chrono::steady_clock::now();
        RunEngineCommand(context, engine, reports, EngineCommandCode::EvaluateAll, "evaluate");
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        AnswerEvaluation(context, moves,
                         {engine.EvaluationResult, reports.infoFields, ms.count(), MainEngine.NodeCount});
      });
}
