// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/solve_command.h"

#include <memory>
#include <ostream>

#include "cli/analysis_positions.h"
#include "cli/command_progress.h"
#include "cli/console_language.h"
#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "cli/position_argument.h"
#include "engine/services/analysis_threads.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/value_text.h"
#include "engine/services/win_loss_search.h"

namespace {

void AnswerSolve(CliContext& context, const std::string& moves, const WinLossResult& result) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"proven\":" << (result.proven ? "true" : "false")
                << ",\"column\":" << result.column << ",\"value\":" << result.value << ",\"depth\":" << result.depth
                << ",\"status\":" << JsonString(result.status) << ",\"ms\":" << result.ms
                << ",\"nodes\":" << result.nodes << "}\n";
    return;
  }
  context.out << ShownMoves(moves) << "  " << (result.proven ? Say("proven") : Say("not proven"));
  if (result.column != 0)
    context.out << "  " << Say("column") << " " << result.column << "  " << Say("value") << " "
                << ValueText(result.value);
  context.out << "  " << Say("depth") << " " << result.depth << "  " << result.status << "  " << Say("time") << " "
              << TimeText(result.ms) << Say("nodes") << " " << NodesText(result.nodes) << "\n";
}

}  // namespace

int RunSolve(CliContext& context, const std::vector<std::string>& args) {
  int wins = 0, losses = 0;
  std::vector<std::string> rest;
  for (const std::string& word : args) {
    if (word == "--win") {
      ++wins;
    } else if (word == "--loss") {
      ++losses;
    } else {
      rest.push_back(word);
    }
  }
  std::string problem = wins + losses == 1 ? "" : Say("give one of --win and --loss");
  // --time S bounds each position's search; without it the search runs until it proves or
  // runs out of depth.
  EngineCommandOptions timeOption;
  if (problem.empty()) problem = ParseEngineCommandOptions(rest, {"--time"}, timeOption);
  const double seconds = timeOption.timed ? timeOption.seconds : -1;
  // With several threads the positions are solved several at once; otherwise one after the
  // other as engine commands. Not with a time limit, which stops every solver at once, nor
  // with --seed: a seeded run counts its time in nodes, and threads sharing the table do not
  // count the same nodes twice.
  if (problem.empty() && !timeOption.timed && !context.options.seed && AnalysisThreadCount() > 1) {
    return AnalyseEachPositionAtOnce(context, "solve", timeOption.words, problem, [&](const std::string& moves) {
      auto job = std::make_shared<WinLossJob>(wins > 0, Options.AnalysisUserBook);
      PositionWork work;
      if (job->NeedsSolver()) work.jobs.push_back([job](solver::Solver& solver) { job->Solve(solver); });
      work.answer = [&context, job, moves](int64_t ms) {
        SetUpPosition(moves);  // as it was when the job was made
        AnswerSolve(context, moves, job->Finish(static_cast<int32_t>(ms)));
      };
      return work;
    });
  }
  return AnalyseEachPosition(context, "solve", timeOption.words, problem,
                             [&](cKorbalt& engine, ConsoleReports& reports, const std::string& moves) {
                               engine.SearchResult = {};
                               RunEngineCommand(context, engine, reports, wins ? EngineCommandCode::SearchWin : EngineCommandCode::SearchLoss, "solve",
                                                seconds);
                               AnswerSolve(context, moves, engine.SearchResult);
                             });
}
