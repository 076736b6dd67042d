// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/match_command.h"

#include <array>
#include <ostream>
#include <random>

#include "cli/console_language.h"
#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "engine/core/position.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"
#include "engine/services/strength_level.h"
#include "game/game_record.h"

namespace {

// Plays the engine against itself for a set number of games, printing each one as it ends and,
// when levels are given, a final tally. RunMatch checks the options, resets the global game state
// and starts the EngineMatch command, which gets its moves from ComputeLevelMove in a level match
// and reports each finished game to onGameEnd. The two are linked by the globals Players and
// GamesFinished, from which PlayerToMove works out whose turn it is. The last game sets
// MainEngine.StopSearch, and RunMatch waits for the engine to be idle before it uses the totals.
std::string ResultWords(char result) {
  return result == '+' ? Say("yellow wins") : result == '-' ? Say("red wins") : Say("draw");
}

// One side of a level match: a strength level, or 0 for a player of random legal columns.
using MatchPlayer = int;
// 0 is free for this because the levels start at 1; ParsePlayer refuses the text "0", so only the
// word "random" leads here.
constexpr MatchPlayer RandomPlayer = 0;

std::string PlayerName(MatchPlayer player) { return player == RandomPlayer ? Say("random") : std::to_string(player); }

bool ParsePlayer(const std::string& text, MatchPlayer& player) {
  if (text == "random") {
    player = RandomPlayer;
    return true;
  }
  // Exactly one digit from 1 to StrengthLevelCount passes. The length is tested first, so an empty
  // text never reaches text[0].
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + StrengthLevelCount) return false;
  player = text[0] - '0';
  return true;
}

// "A,B": the first plays yellow in the odd games, the second in the even ones.
bool ParseLevels(const std::string& text, std::array<MatchPlayer, 2>& players) {
  // Only the first comma splits: "3,random" gives 3 and RandomPlayer, while "3,4,5" leaves "4,5"
  // for the second player and fails there.
  const size_t comma = text.find(',');
  return comma != std::string::npos && ParsePlayer(text.substr(0, comma), players[0]) &&
         ParsePlayer(text.substr(comma + 1), players[1]);
}

// The match loop calls a plain function for every move; it reads who is to move from here.
std::array<MatchPlayer, 2> Players{};
// The game in progress is not counted, so the number stays the same from its first move to its
// last and the colours cannot change midway.
int GamesFinished = 0;

MatchPlayer PlayerToMove() {
  // In the second game GamesFinished is 1, so firstIsYellow is false; with yellow to move the two
  // flags differ and Players[1] is chosen.
  const bool firstIsYellow = GamesFinished % 2 == 0;
  const bool yellowToMove = MainEngine.SideToMove;
  return Players[firstIsYellow == yellowToMove ? 0 : 1];
}

ComputedMove PlayRandomColumn() {
  // Static, so it is seeded once and its sequence runs on through all the games.
  static std::mt19937 dice{std::random_device{}()};
  int columns[7];
  int count = 0;
  for (int column = 1; column <= 7; ++column)
    if (MainEngine.CountFreeCells(column) != 0) columns[count++] = column;
  // This also keeps the range of the distribution below valid, as count - 1 would be -1 without a
  // free column.
  if (count == 0 || MainEngine.GameOver) return {};
  const int column = columns[std::uniform_int_distribution<int>(0, count - 1)(dice)];
  // Slots are numbered from the top, so the number of free cells is also the slot where the disc
  // lands: 6, the bottom row, in an empty column.
  const int slot = MainEngine.CountFreeCells(column);
  ReportMove(column, slot);
  ComputedMove played;
  played.column = column;
  return played;
}

ComputedMove ComputeLevelMove(const EngineOptions& options) {
  const MatchPlayer player = PlayerToMove();
  if (player == RandomPlayer) return PlayRandomColumn();
  // The strength is set in a copy because the two players can differ from move to move; the
  // caller's options stay as they were.
  EngineOptions level = options;
  level.PlayingStrength = StrengthLevelFromNumber(player);
  return ComputeMove(level);
}

}  // namespace

int RunMatch(CliContext& context, const std::vector<std::string>& args) {
  EngineCommandOptions options;
  std::string error = ParseEngineCommandOptions(args, {"--time", "--games", "--level"}, options);
  if (error.empty() && !options.words.empty()) {
    error = Say("the games start from the empty board; unexpected \"{}\"", {options.words[0]});
  }
  const bool levelMatch = !options.levels.empty();
  if (error.empty() && levelMatch && !ParseLevels(options.levels, Players)) {
    error = Say("--level takes two players A,B, each a level 1 to 5 or \"random\", not \"{}\"", {options.levels});
  }
  if (!error.empty()) {
    context.err << "korbalt-cli match: " << error << "\n";
    return 2;
  }
  PrepareEngine(context.options, options);
  Options.OpponentMode = OpponentKind::EngineEngine;
  ResetGameState();
  GamesFinished = 0;

  ConsoleReports reports;
  reports.matchMode = true;
  int played = 0;
  std::array<int, 2> wins{};
  int draws = 0;
  reports.onGameEnd = [&](const std::string& moves, char result) {
    // Counted first, so played is the number of the game just ended: game 1 makes player 0 yellow,
    // game 2 player 1.
    ++played;
    // In a level match the first player is yellow in the odd games.
    const int yellow = (played - 1) % 2;
    const std::string colours =
        levelMatch ? Say("yellow {}, red {}", {PlayerName(Players[yellow]), PlayerName(Players[1 - yellow])}) : "";
    // Wins are kept by player and not by colour: in game 2 a '+' counts for wins[1] and a '-' for
    // wins[0].
    if (result == '=')
      ++draws;
    else
      ++wins[result == '+' ? yellow : 1 - yellow];
    if (context.options.json) {
      context.out << "{\"game\":" << played << ",\"moves\":" << JsonString(moves)
                  << ",\"result\":" << JsonString(std::string(1, result));
      if (levelMatch)
        context.out << ",\"yellow\":" << JsonString(PlayerName(Players[yellow]))
                    << ",\"red\":" << JsonString(PlayerName(Players[1 - yellow]));
      context.out << "}\n";
    } else {
      context.out << Say("game {}", {std::to_string(played)}) << "  " << moves << "  " << ResultWords(result);
      if (levelMatch) context.out << "  (" << colours << ")";
      context.out << "\n";
    }
    context.out.flush();
    // Advanced only once the game is reported; from here PlayerToMove sees the colours of the next
    // game.
    GamesFinished = played;
    // Stopping here ends the loop before it starts another game.
    if (played == options.games) MainEngine.StopSearch = 1;
  };

  {
    // The engine lives only in this block, so it is gone before OpponentMode is set back and
    // before the reports it refers to.
    cKorbalt engine(reports);
    engine.MatchPauseMs = 0;  // nobody watches the finished board here
    // Set before the start, so that the first move already comes from the chosen level.
    if (levelMatch) engine.ComputeMoveFunction = ComputeLevelMove;
    engine.StartEngine(EngineCommandCode::EngineMatch);
    engine.WaitUntilIdle(-1);
  }
  Options.OpponentMode = OpponentKind::PlayerEngine;
  // A match that stopped early gets this message and exit code 2 in place of the tally.
  if (played < options.games) {
    context.err << "korbalt-cli match: "
                << Say("the match ended after {} of {} games", {std::to_string(played), std::to_string(options.games)})
                << "\n";
    return 2;
  }
  if (levelMatch && !context.options.json) {
    context.out << Say("level {} won {}, level {} won {}, {} drawn",
                       {PlayerName(Players[0]), std::to_string(wins[0]), PlayerName(Players[1]),
                        std::to_string(wins[1]), std::to_string(draws)})
                << "\n";
  } else if (levelMatch) {
    context.out << "{\"players\":[" << JsonString(PlayerName(Players[0])) << "," << JsonString(PlayerName(Players[1]))
                << "],\"wins\":[" << wins[0] << "," << wins[1] << "],\"draws\":" << draws << "}\n";
  }
  return 0;
}
