// korbalt-cli: the global options in front of the command, and the table of commands.
// Each command lives in its own file and is added to the table in main.cpp with one line.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CliOptions {
  std::string dataDir;        // --data: the program folder (books, work); default: the executable's folder
  int hashExponent = 24;      // --hash: 2^K table entries, fitted to memory by the engine
  std::string book = "perfect";  // --book: none | wide | perfect
  bool userBook = true;       // cleared by --no-userbook
  bool json = false;          // --json: one JSON object per answer
  bool learn = true;          // cleared by --no-learn: move and match store no learned positions
};

// What a command gets: the options and the three streams (standard ones in the program,
// string streams in the tests).
struct CliContext {
  CliOptions options;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// A command's own arguments follow its name; the result is the process exit code.
using CliCommandFunction = int (*)(CliContext& context, const std::vector<std::string>& args);

struct CliCommand {
  std::string_view name;       // "solve"
  std::string_view arguments;  // "--win | --loss", shown after the name in the usage
  std::string_view summary;    // what it does, one line
  CliCommandFunction run;
};

// Reads the global options from args (without the program name) up to the command.
// Returns the index of the command name, or -1 with a sentence in `error`.
int ParseGlobalOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error);

// Hands the options to the engine: ProgramFolder and the book settings.
void ApplyGlobalOptions(const CliOptions& options);

void PrintUsage(std::span<const CliCommand> commands, std::ostream& out);

// The whole tool: options, command lookup, run. Unknown or missing commands and bad
// options print the usage on `err` and give exit code 2.
int RunCli(std::span<const CliCommand> commands, const std::vector<std::string>& args,
           const std::string& defaultDataDir, std::istream& in, std::ostream& out, std::ostream& err);

// The folder of the running executable, "" when it cannot be found.
std::string ExecutableFolder();
