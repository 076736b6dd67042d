#include "match_command.h"

#include <ostream>

#include "console_options.h"
#include "console_reports.h"
#include "engine_thread.h"
#include "game_record.h"
#include "json_text.h"
#include "move_computation.h"
#include "position.h"

namespace {

const char* ResultWords(char result) {
  return result == '+' ? "yellow wins" : result == '-' ? "red wins" : "draw";
}

}  // namespace

int RunMatch(CliContext& context, const std::vector<std::string>& args) {
  EngineCommandOptions options;
  std::string error = ParseEngineCommandOptions(args, {"--time", "--games"}, options);
  if (error.empty() && !options.words.empty()) {
    error = "the games start from the empty board; unexpected \"" + options.words[0] + "\"";
  }
  if (!error.empty()) {
    context.err << "korbalt-cli match: " << error << "\n";
    return 2;
  }
  PrepareEngine(context.options, options);
  OpponentMode = OpponentKind::EngineEngine;
  ResetGameState();

  ConsoleReports reports;
  reports.matchMode = true;
  int played = 0;
  reports.onGameEnd = [&](const std::string& moves, char result) {
    ++played;
    if (context.options.json) {
      context.out << "{\"game\":" << played << ",\"moves\":" << JsonString(moves)
                  << ",\"result\":" << JsonString(std::string(1, result)) << "}\n";
    } else {
      context.out << "game " << played << "  " << moves << "  " << ResultWords(result) << "\n";
    }
    context.out.flush();
    // Stopping here ends the loop before it starts another game.
    if (played == options.games) StopSearch = 1;
  };

  {
    cKorbalt engine(reports);
    engine.MatchPauseMs = 0;  // nobody watches the finished board here
    engine.StartEngine(CmdEngineMatch);
    engine.WaitUntilIdle(-1);
  }
  OpponentMode = OpponentKind::PlayerEngine;
  if (played < options.games) {
    context.err << "korbalt-cli match: the match ended after " << played << " of " << options.games
                << " games\n";
    return 2;
  }
  return 0;
}
