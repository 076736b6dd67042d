// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dispatch.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "cli/console_language.h"
#include "cli/json_text.h"
#include "cli/node_clock.h"
#include "cli/standard_streams.h"
#include "engine/core/search.h"
#include "engine/services/analysis_threads.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/learned_positions.h"
#include "engine/services/main_engine.h"
#include "engine/services/move_computation.h"
#include "engine/services/paths.h"
#include "engine/services/proven_move.h"
#include "korbalt_version.h"

namespace {

constexpr const char* MovesHelp =
    "MOVES is the game from the empty board as column digits 1 to 7 (\"-\" for the empty board);\n"
    "without MOVES a command reads one position per line from standard input.\n";

constexpr int MaxThreads = 256;

// Accepts "--name VALUE" and "--name=VALUE"; advances i past the value.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string_view name, std::string& value,
               std::string& error) {
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  if (i + 1 >= args.size()) {
    error = Say("{} needs a value", {std::string(name)});
    return false;
  }
  value = args[++i];
  return true;
}

bool IsOption(const std::string& arg, std::string_view name) {
  return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=');
}

// Without books/ the engine has no opening book and no position database: a mistyped --data
// would otherwise only show as answers that take minutes instead of milliseconds.
void WarnWithoutBooks(const std::string& dataDir, std::ostream& err) {
  std::error_code ec;
  if (std::filesystem::is_directory(std::filesystem::path(dataDir) / "books", ec)) return;
  err << "korbalt-cli: "
      << Say("warning: \"{}\" has no books folder; without the opening books and the position databases the analysis "
             "can take minutes",
             {dataDir})
      << "\n";
}

}  // namespace

int ParseGlobalOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (IsOption(arg, "--data")) {
      if (!TakeValue(args, i, "--data", value, error)) return -1;
      if (value.empty()) {
        error = Say("--data needs a folder");
        return -1;
      }
      options.dataDir = value;
      options.dataGiven = true;
    } else if (IsOption(arg, "--hash")) {
      if (!TakeValue(args, i, "--hash", value, error)) return -1;
      int k = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), k);
      if (ec != std::errc() || end != value.data() + value.size() || k < MinHashExponent || k > MaxHashExponent) {
        error = Say("--hash takes a whole number from {} to {} (2^K table entries), not \"{}\"",
                    {std::to_string(MinHashExponent), std::to_string(MaxHashExponent), value});
        return -1;
      }
      options.hashExponent = k;
    } else if (IsOption(arg, "--threads")) {
      if (!TakeValue(args, i, "--threads", value, error)) return -1;
      int n = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > MaxThreads) {
        error = Say("--threads takes a whole number from 1 to {}, not \"{}\"", {std::to_string(MaxThreads), value});
        return -1;
      }
      options.threads = n;
    } else if (IsOption(arg, "--book")) {
      if (!TakeValue(args, i, "--book", value, error)) return -1;
      if (value != "none" && value != "wide" && value != "perfect") {
        error = Say("--book takes none, wide or perfect, not \"{}\"", {value});
        return -1;
      }
      options.book = value;
    } else if (arg == "--no-userbook") {
      options.userBook = false;
    } else if (arg == "--no-proof") {
      options.proof = false;
    } else if (arg == "--no-learn") {
      options.learn = false;
    } else if (arg == "--json") {
      options.json = true;
    } else if (IsOption(arg, "--lang")) {
      if (!TakeValue(args, i, "--lang", value, error)) return -1;
      if (!ParseLanguageName(value, options.german)) {
        error = Say("--lang takes de or en, not \"{}\"", {value});
        return -1;
      }
      UseConsoleLanguage(options.german);  // a mistake after it is told in its language
    } else if (arg == "--progress") {
      options.progress = true;
    } else if (IsOption(arg, "--seed")) {
      if (!TakeValue(args, i, "--seed", value, error)) return -1;
      uint64_t seed = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size()) {
        error = Say("--seed takes a whole number from 0 to 18446744073709551615, not \"{}\"", {value});
        return -1;
      }
      options.seed = seed;
    } else if (arg == "--help" || arg == "-h" || arg == "--version") {
      return static_cast<int>(i);  // answered in place of a command
    } else if (arg.starts_with("-") && arg != "-") {
      error = Say("unknown option \"{}\"", {arg});
      return -1;
    } else {
      return static_cast<int>(i);
    }
  }
  error = Say("no command given");
  return -1;
}

void ApplyGlobalOptions(const CliOptions& options) {
  UseConsoleLanguage(options.german);
  ProgramFolder = options.dataDir;
  if (!ProgramFolder.empty() && ProgramFolder.back() != std::filesystem::path::preferred_separator)
    ProgramFolder += std::filesystem::path::preferred_separator;
  ChooseWorkFolder();
  MainEngine.UseBook = options.book != "none";
  Options.UsePerfectBook = options.book == "perfect";
  Options.UseUserBook = options.userBook;
  Options.LearnPositions = options.learn;
  // A seeded run repeats: the random source starts at the seed, and the engine's clock counts
  // positions, so that a time per move ends each search at the same node. One process answers
  // many runs in the tests: a run without --seed goes back to the clock.
  Options.RandomSeedFixed = options.seed.has_value();
  if (options.seed) MainEngine.SeedRandom(*options.seed);
  UseNodeClock(options.seed.has_value());
  Options.ProofTime = options.seed ? CountedTime{NodesPerMillisecond, SolverNodesPerMillisecond} : CountedTime{};
  // The master's proofs read the analysis table, and how far a proof gets in its time depends
  // on what the table holds: a run starts from an empty one, as a fresh process does, so that
  // seeded runs repeat within one process too.
  exact::ForgetResults();
  Options.ProvenPlay = options.proof;
  Options.AnalysisThreads = options.threads;
}

void PrintUsage(std::span<const CliCommand> commands, std::ostream& out) {
  out << "Usage: korbalt-cli [--data DIR] [--hash K] [--book none|wide|perfect] [--no-userbook] [--no-learn] "
         "[--no-proof]"
         " [--json] [--progress] [--seed N] [--threads N] [--lang de|en] COMMAND [options] [MOVES]\n"
         "commands:\n";
  // A summary that does not fit beside its command goes below it, in the summaries' column.
  constexpr size_t SummaryColumn = 29;
  for (const CliCommand& command : commands) {
    std::string head = std::string(command.name) + " " + std::string(command.arguments);
    if (head.size() + 2 > SummaryColumn)
      head += "\n  " + std::string(SummaryColumn, ' ');
    else
      head.resize(SummaryColumn, ' ');
    out << "  " << head << command.summary << '\n';
  }
  out << "options:\n"
         "  --data DIR     the program folder with books/ (default: the executable's folder, or\n"
         "                 ../share/korbalt beside it once installed); work/ is written there,\n"
         "                 or in $XDG_DATA_HOME/korbalt when that folder is read-only or installed\n"
         "  --hash K       2^K transposition table entries, 16 to 27, fitted to memory (default 24)\n"
         "  --book B       opening books: none, wide or perfect (default perfect)\n"
         "  --no-userbook  neither read nor write the user book\n"
         "  --no-learn     move and match store no learned positions\n"
         "  --no-proof     the master plays the heuristic search alone, without the exact solver's proof\n"
         "  --json         each answer as one JSON object on one line\n"
         "  --progress     depth and elapsed time of long commands on standard error\n"
         "                 (the default when standard error is a terminal)\n"
         "  --seed N       start the random source at N: move, match and random repeat their choices\n"
         "  --lang L       de or en: the language of the texts and the decimal mark (default: de\n"
         "                 when LC_ALL, LC_MESSAGES or LANG is German, else en)\n"
         "  --threads N    threads of evaluate, score, solve and review (default: one per processor core)\n"
         "  --version      the program's version\n"
      << MovesHelp << "\"korbalt-cli COMMAND --help\" shows the options of a command; all of them:\n";
  // The manual page is made from this text, so it lists every option once.
  for (const CliCommand& command : commands) {
    if (command.options.empty()) continue;
    out << command.name << " options:\n" << command.options;
  }
}

void PrintCommandHelp(const CliCommand& command, std::ostream& out) {
  out << "Usage: korbalt-cli [options] " << command.name;
  if (!command.arguments.empty()) out << ' ' << command.arguments;
  out << '\n' << command.summary << '\n';
  if (!command.options.empty()) out << "options:\n" << command.options;
  if (command.arguments.find("MOVES") != std::string_view::npos) out << MovesHelp;
  out << "\"korbalt-cli --help\" shows the options that go before the command.\n";
}

namespace {

// Ends the one line of a usage error: the whole usage is for --help.
std::string UsagePointer() { return " (" + Say("\"korbalt-cli --help\" lists the commands and options") + ")\n"; }

int RunCommandLine(std::span<const CliCommand> commands, const std::vector<std::string>& args,
                   const std::string& defaultDataDir, std::istream& in, std::ostream& out, std::ostream& err,
                   bool errIsTerminal, bool germanByDefault) {
  CliOptions options;
  options.dataDir = defaultDataDir;
  options.german = germanByDefault;
  UseConsoleLanguage(options.german);  // a mistake in the options is told in this language
  std::string error;
  const int at = ParseGlobalOptions(args, options, error);
  if (at < 0) {
    err << "korbalt-cli: " << error << UsagePointer();
    return 2;
  }
  const std::string& word = args[at];
  if (word == "--version") {
    out << "korbalt-cli " << KorbaltVersion << "\n";
    return 0;
  }
  if (word == "--help" || word == "-h" || word == "help") {
    // "help COMMAND" as "COMMAND --help"
    const std::string topic = at + 1 < static_cast<int>(args.size()) ? args[at + 1] : "";
    for (const CliCommand& command : commands) {
      if (command.name != topic) continue;
      PrintCommandHelp(command, out);
      return 0;
    }
    PrintUsage(commands, out);
    return 0;
  }
  if (errIsTerminal) options.progress = true;
  for (const CliCommand& command : commands) {
    if (command.name != args[at]) continue;
    const std::vector<std::string> commandArgs(args.begin() + at + 1, args.end());
    if (std::find(commandArgs.begin(), commandArgs.end(), "--help") != commandArgs.end() ||
        std::find(commandArgs.begin(), commandArgs.end(), "-h") != commandArgs.end()) {
      PrintCommandHelp(command, out);
      return 0;
    }
    if (options.dataGiven) WarnWithoutBooks(options.dataDir, err);
    ApplyGlobalOptions(options);
    CliContext context{options, in, out, err, errIsTerminal};
    // A database that cannot be trusted says so once, when the engine opens it or first
    // needs it; the command goes on without it.
    SetDatabaseProblemListener([&err](int, const std::string& line) { err << "korbalt-cli: " << line << std::endl; });
    // A result the engine proved but could not store (a full disk) is still answered; what
    // is lost is the next run's short cut, and the user should know why it does not come.
    SetLearnedFileProblemListener([&err](const std::string& line) { err << "korbalt-cli: " << line << std::endl; });
    const int code = command.run(context, commandArgs);
    SetDatabaseProblemListener(nullptr);
    SetLearnedFileProblemListener(nullptr);
    // A seeded run's counted clock ends with it: whatever the process does next (the tests
    // run the engine without the tool too) runs on the clock again.
    UseNodeClock(false);
    Options.ProofTime = CountedTime{};
    return code;
  }
  err << "korbalt-cli: " << Say("unknown command \"{}\"", {args[at]}) << UsagePointer();
  return 2;
}

}  // namespace

int RunCli(std::span<const CliCommand> commands, const std::vector<std::string>& args,
           const std::string& defaultDataDir, std::istream& in, std::ostream& out, std::ostream& err,
           bool errIsTerminal, bool germanByDefault) {
  const int code = RunCommandLine(commands, args, defaultDataDir, in, out, err, errIsTerminal, germanByDefault);
  // Answers that did not arrive must not look like a run that went well.
  if (!AnswersWritten(out, err)) return code != 0 ? code : WriteFailedExitCode;
  return code;
}

std::string ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}
