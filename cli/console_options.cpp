// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_options.h"

#include "cli/json_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cli/console_language.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"
#include "engine/services/opening_book.h"
#include "engine/services/paths.h"

namespace {

// The whole text must be the number: from_chars stops at the first foreign character, so "3x"
// leaves end short and fails. value may already be overwritten then, so a caller must give up on
// false.
bool ParseInteger(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", hence isfinite. The upper bound keeps seconds * 100
  // below 1e9, which PrepareEngine can convert to uint32_t without overflow.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= 0 && value < 1e7;
}

}  // namespace

// Stops at the first mistake, leaving options partly filled. A repeated option overwrites its
// earlier value.
std::string ParseEngineCommandOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                                      EngineCommandOptions& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    // A lone "-", the empty board, is a word too.
    if (!args[i].starts_with("--")) {
      options.words.push_back(args[i]);
      continue;
    }
    // "--time 0.5" or "--time=0.5", as the global options.
    const size_t equals = args[i].find('=');
    // Without '=' equals is npos, and substr then takes the whole argument.
    const std::string word = args[i].substr(0, equals);
    if (std::find(allowed.begin(), allowed.end(), word) == allowed.end()) {
      return Say("unknown option \"{}\"", {word});
    }
    if (word == "--infinite") {
      if (equals != std::string::npos) return Say("--infinite takes no value");
      options.infinite = true;
      continue;
    }
    if (equals == std::string::npos && i + 1 >= args.size()) return Say("{} needs a value", {word});
    // The next argument is consumed whatever it looks like: "--time --infinite" reports
    // "--infinite" as bad seconds.
    const std::string text = equals != std::string::npos ? args[i].substr(equals + 1) : args[++i];
    if (word == "--time" && !ParseSeconds(text, options.seconds)) {
      return Say("--time takes seconds, such as 0.5, not \"{}\"", {text});
    }
    if (word == "--time") options.timed = true;
    if (word == "--games" && (!ParseInteger(text, options.games) || options.games < 1)) {
      return Say("--games takes a number of games from 1, not \"{}\"", {text});
    }
    if (word == "--level") options.levels = text;
  }
  return "";
}

void PrepareEngine(const CliOptions& global, const EngineCommandOptions& options) {
  MainEngine.RequestTranspositionTable(global.hashExponent,
                                       true);  // built by the engine thread when a command needs it
  // Cleared even when no book is wanted, so that lists loaded by an earlier command in this
  // process don't stay in play.
  for (auto& list : OpeningBook) list.clear();
  if (MainEngine.UseBook) LoadBook(BookFilePath("sbk"));
  // The window never goes below 0.2 s either.
  Options.TimePerMove = std::max<uint32_t>(20, static_cast<uint32_t>(std::lround(options.seconds * 100)));
  // TimePerMove above is in hundredths of a second: 0.5 s gives 50, while 0.05 s gives 5 and is
  // raised to 20.
  Options.InfiniteTime = options.infinite;
}
