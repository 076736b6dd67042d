#include "solve_command.h"

#include <ostream>

#include "analysis_positions.h"
#include "console_options.h"
#include "console_reports.h"
#include "engine_clock.h"
#include "engine_thread.h"
#include "evaluate_all.h"
#include "json_text.h"
#include "position_argument.h"
#include "position_lines.h"
#include "value_text.h"
#include "win_loss_search.h"

namespace {

void AnswerSolve(CliContext& context, const std::string& moves, const WinLossResult& result) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"proven\":" << (result.proven ? "true" : "false")
                << ",\"column\":" << result.column << ",\"value\":" << result.value << ",\"depth\":" << result.depth
                << ",\"status\":" << JsonString(result.status) << ",\"ms\":" << result.ms
                << ",\"nodes\":" << result.nodes << "}\n";
    return;
  }
  context.out << ShownMoves(moves) << "  " << (result.proven ? "proven" : "not proven");
  if (result.column != 0) context.out << "  column " << result.column << "  value " << ValueText(result.value);
  context.out << "  depth " << result.depth << "  " << result.status << "  time " << TimeText(result.ms) << "nodes "
              << NodesText(result.nodes) << "\n";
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
  EngineCommandOptions options;
  std::string error = ParseEngineCommandOptions(rest, {}, options);
  if (error.empty() && wins + losses != 1) error = "give one of --win and --loss";
  if (error.empty() && options.words.size() > 1) error = "one position only, not also \"" + options.words[1] + "\"";
  if (!error.empty()) {
    context.err << "korbalt-cli solve: " << error << "\n";
    return 2;
  }
  PrepareEngine(context.options, options);
  AnalysisUserBook = context.options.userBook;
  ConsoleReports reports;
  cKorbalt engine(reports);

  bool failed = false;
  ForEachPosition(options.words, context.in, [&](const std::string& word) {
    const std::string moves(MovesDigits(word));
    const std::string problem = SetUpAnalysedPosition(moves);
    if (!problem.empty()) {
      AnswerPositionError(context, "solve", moves, problem);
      failed = true;
      return;
    }
    LastWinLossResult = {};
    engine.StartEngine(wins ? CmdSearchWin : CmdSearchLoss);
    engine.WaitUntilIdle(-1);
    AnswerSolve(context, moves, LastWinLossResult);
    context.out.flush();
  });
  return failed ? 2 : 0;
}
