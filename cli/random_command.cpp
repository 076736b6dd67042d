// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/random_command.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ostream>

#include "cli/command_progress.h"
#include "cli/console_language.h"
#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "engine/core/position.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/evaluate_all.h"

namespace {

// Runs the engine's random opening search and prints the moves found with their value, or that the
// search stopped without one. The arguments are parsed into RandomOptions first, and nothing
// touches the engine until they are accepted. The wishes then reach the engine through its
// RandomCount and RandomWanted fields, which must be set before the command starts. The moves come
// back through the reports object and the value through OpeningResult, so both are checked before
// either is printed.
constexpr int MaxPlies = 10;

struct RandomOptions {
  // 0 stands for not given; the parser refuses a typed 0, so the two cannot be confused.
  int plies = 0;
  int32_t wanted = 0;
  std::string wantText;
  double seconds = -1;  // no limit
};

// Returns an empty text on success, otherwise a sentence about the first fault; the options may
// then be half filled and must not be used.
std::string ParseRandomOptions(const std::vector<std::string>& args, RandomOptions& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word != "--plies" && word != "--want" && word != "--time") return Say("unknown argument \"{}\"", {word});
    if (i + 1 >= args.size()) return Say("{} needs a value", {word});
    const std::string& text = args[++i];
    const char* end = text.data() + text.size();
    if (word == "--plies") {
      const auto [at, error] = std::from_chars(text.data(), end, options.plies);
      // from_chars stops at the first character it cannot use, so comparing with the end is what
      // refuses "4x".
      if (error != std::errc() || at != end || options.plies < 1 || options.plies > MaxPlies)
        return Say("--plies takes a number of plies from 1 to 10, not \"{}\"", {text});
    } else if (word == "--want") {
      for (char outcome : text) {
        const int32_t bit = outcome == '+'   ? RandomWantsWin
                            : outcome == '-' ? RandomWantsLoss
                            : outcome == '=' ? RandomWantsDraw
                                             : 0;
        if (bit == 0) return Say("--want takes the outcomes + (won), - (lost) and = (drawn), not \"{}\"", {text});
        // Outcomes add up as bits: "+=" accepts a won or a drawn position, and a repeated sign
        // changes nothing.
        options.wanted |= bit;
      }
      options.wantText = text;
    } else {
      const auto [at, error] = std::from_chars(text.data(), end, options.seconds);
      // from_chars also reads "inf" and "nan", hence the isfinite test. Refusing negative numbers
      // keeps -1 free to mean no limit.
      if (error != std::errc() || at != end || !std::isfinite(options.seconds) || options.seconds < 0)
        return Say("--time takes seconds, such as 0.5, not \"{}\"", {text});
    }
  }
  if (options.plies == 0) return Say("--plies N is needed");
  if (options.wanted == 0) {
    // Without a wish any judged outcome will do; wanting none would never end.
    options.wanted = RandomWantsWin | RandomWantsLoss | RandomWantsDraw;
    options.wantText = "+-=";
  }
  return "";
}

}  // namespace

int RunRandom(CliContext& context, const std::vector<std::string>& args) {
  RandomOptions options;
  const std::string error = ParseRandomOptions(args, options);
  if (!error.empty()) {
    context.err << "korbalt-cli random: " << error << "\n";
    return 2;
  }
  PrepareEngine(context.options, EngineCommandOptions{});
  Options.AnalysisUserBook = context.options.userBook;
  ConsoleReports reports;
  cKorbalt engine(reports);
  // Any one of the three databases is enough to go on, and so is any time limit, even --time 0.
  if (options.seconds < 0 && !engine.Database(0).IsAvailable() && !engine.Database(1).IsAvailable() &&
      !engine.Database(2).IsAvailable()) {
    // The evaluation from a few discs would run for ever without them, with nobody to stop it.
    context.err
        << "korbalt-cli random: "
        << Say("no position database (books/book.8, book.10, book.12) in \"{}\"; give --time S to try without them",
               {context.options.dataDir})
        << "\n";
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  Flags.RandomOpeningRunning = 1;
  // The engine's count is one below the plies asked for: --plies 4 sets 3.
  engine.RandomCount = options.plies - 1;
  engine.RandomWanted = options.wanted;
  // The command's success alone is not enough: a value and a move text must be there too, or the
  // run counts as stopped.
  const bool found = RunEngineCommand(context, engine, reports, EngineCommandCode::RandomOpening, "random", options.seconds) &&
                     engine.OpeningResult.has_value() && !reports.moves.empty();
  Flags.RandomOpeningRunning = 0;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The optional is read only when found is true; the other value is a filler that neither output
  // prints.
  const int value = found ? *engine.OpeningResult : -NoValue;

  if (context.options.json) {
    context.out << "{\"plies\":" << options.plies << ",\"want\":" << JsonString(options.wantText);
    if (found) {
      context.out << ",\"moves\":" << JsonString(reports.moves) << ",\"value\":" << value;
    } else {
      context.out << ",\"stopped\":true";
    }
    context.out << ",\"ms\":" << ms << "}\n";
  } else if (found) {
    context.out << reports.moves << "  " << Say("value") << " " << value << "\n";
  } else {
    context.out << Say("no opening: stopped after {} ms", {std::to_string(ms)}) << "\n";
  }
  // A stopped search still prints its answer on the normal output; only the exit code 1 tells a
  // script apart from success.
  return found ? 0 : 1;
}
