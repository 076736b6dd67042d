// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli: the global options in front of the command, and the table of commands.
// Each command lives in its own file and is added to the table in main.cpp with one line.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CliOptions {
  std::string dataDir;           // --data: the program folder (books, work); default: the executable's folder
  int hashExponent = 24;         // --hash: 2^K table entries, fitted to memory by the engine
  std::string book = "perfect";  // --book: none | wide | perfect
  bool userBook = true;          // cleared by --no-userbook
  bool json = false;             // --json: one JSON object per answer
  bool learn = true;             // cleared by --no-learn: move and match store no learned positions
  bool proof = true;             // cleared by --no-proof: the master's moves are the heuristic search's alone
  bool progress = false;         // --progress, or standard error is a terminal: depth and time of long commands
  std::optional<uint64_t> seed;  // --seed N: the random source starts here and the clock stays out of it
  bool dataGiven = false;        // the folder was named with --data
  bool german = false;           // --lang de, or a German locale: German texts, decimal comma
  int threads = 0;               // --threads N: analysis threads; 0 one per processor core
};

// What a command gets: the options and the three streams (standard ones in the program,
// string streams in the tests).
struct CliContext {
  CliOptions options;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;  // progress is then one line rewritten in place
};

// A command's own arguments follow its name; the result is the process exit code.
using CliCommandFunction = int (*)(CliContext& context, const std::vector<std::string>& args);

struct CliCommand {
  std::string_view name;       // "solve"
  std::string_view arguments;  // "--win | --loss", shown after the name in the usage
  std::string_view summary;    // what it does, one line
  CliCommandFunction run;
  std::string_view options = {};  // its own options, one "  --name  what it does" line each, for COMMAND --help
};

// Reads the global options from args (without the program name) up to the command.
// Returns the index of the command name, or -1 with a sentence in `error`.
int ParseGlobalOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error);

// Hands the options to the engine: ProgramFolder and the book settings.
void ApplyGlobalOptions(const CliOptions& options);

void PrintUsage(std::span<const CliCommand> commands, std::ostream& out);

// What "korbalt-cli COMMAND --help" prints: the command's usage line, what it does, its options.
void PrintCommandHelp(const CliCommand& command, std::ostream& out);

// The exit code of a run whose answers could not all be written (a full disk, a closed
// standard output), unless the run failed otherwise.
inline constexpr int WriteFailedExitCode = 1;

// The whole tool: --help, --version, options, command lookup, COMMAND --help, run. Unknown
// or missing commands and bad options print one line on `err` that points to --help, and
// give exit code 2. What `out` could not take ends the run with a line on `err` and
// WriteFailedExitCode. A --data folder without books/ gets one warning on `err`.
// `errIsTerminal` turns progress on.
// `germanByDefault` is the language without --lang (the program asks its locale).
int RunCli(std::span<const CliCommand> commands, const std::vector<std::string>& args,
           const std::string& defaultDataDir, std::istream& in, std::ostream& out, std::ostream& err,
           bool errIsTerminal = false, bool germanByDefault = false);

// The folder of the running executable, "" when it cannot be found.
std::string ExecutableFolder();
