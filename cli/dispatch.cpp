#include "dispatch.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "book_settings.h"
#include "engine_flags.h"
#include "korbalt_version.h"
#include "move_computation.h"
#include "paths.h"

namespace {

constexpr int MinHashExponent = 16;
constexpr int MaxHashExponent = 27;

// Accepts "--name VALUE" and "--name=VALUE"; advances i past the value.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string_view name, std::string& value,
               std::string& error) {
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  if (i + 1 >= args.size()) {
    error = std::string(name) + " needs a value";
    return false;
  }
  value = args[++i];
  return true;
}

bool IsOption(const std::string& arg, std::string_view name) {
  return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=');
}

}  // namespace

int ParseGlobalOptions(const std::vector<std::string>& args, CliOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (IsOption(arg, "--data")) {
      if (!TakeValue(args, i, "--data", value, error)) return -1;
      if (value.empty()) {
        error = "--data needs a folder";
        return -1;
      }
      options.dataDir = value;
    } else if (IsOption(arg, "--hash")) {
      if (!TakeValue(args, i, "--hash", value, error)) return -1;
      int k = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), k);
      if (ec != std::errc() || end != value.data() + value.size() || k < MinHashExponent || k > MaxHashExponent) {
        error = "--hash takes a whole number from " + std::to_string(MinHashExponent) + " to " +
                std::to_string(MaxHashExponent) + " (2^K table entries), not \"" + value + "\"";
        return -1;
      }
      options.hashExponent = k;
    } else if (IsOption(arg, "--book")) {
      if (!TakeValue(args, i, "--book", value, error)) return -1;
      if (value != "none" && value != "wide" && value != "perfect") {
        error = "--book takes none, wide or perfect, not \"" + value + "\"";
        return -1;
      }
      options.book = value;
    } else if (arg == "--no-userbook") {
      options.userBook = false;
    } else if (arg == "--no-learn") {
      options.learn = false;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg.starts_with("-") && arg != "-") {
      error = "unknown option \"" + arg + "\"";
      return -1;
    } else {
      return static_cast<int>(i);
    }
  }
  error = "no command given";
  return -1;
}

void ApplyGlobalOptions(const CliOptions& options) {
  ProgramFolder = options.dataDir;
  if (!ProgramFolder.empty() && ProgramFolder.back() != std::filesystem::path::preferred_separator)
    ProgramFolder += std::filesystem::path::preferred_separator;
  UseBook = options.book != "none";
  UsePerfectBook = options.book == "perfect";
  UseUserBook = options.userBook;
  LearnPositions = options.learn;
}

void PrintUsage(std::span<const CliCommand> commands, std::ostream& out) {
  out << "usage: korbalt-cli [--data DIR] [--hash K] [--book none|wide|perfect] [--no-userbook] [--no-learn] [--json]"
         " COMMAND [options] [MOVES]\n"
         "commands:\n";
  for (const CliCommand& command : commands) {
    std::string head = std::string(command.name) + " " + std::string(command.arguments);
    head.resize(std::max<size_t>(head.size() + 1, 29), ' ');
    out << "  " << head << command.summary << '\n';
  }
  out << "MOVES is the game from the empty board as column digits 1 to 7 (\"-\" for the empty board);\n"
         "without MOVES a command reads one position per line from standard input.\n";
}

int RunCli(std::span<const CliCommand> commands, const std::vector<std::string>& args,
           const std::string& defaultDataDir, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    PrintUsage(commands, out);
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "korbalt-cli " << KorbaltVersion << "\n";
    return 0;
  }
  CliOptions options;
  options.dataDir = defaultDataDir;
  std::string error;
  const int at = ParseGlobalOptions(args, options, error);
  if (at < 0) {
    err << "korbalt-cli: " << error << "\n";
    PrintUsage(commands, err);
    return 2;
  }
  for (const CliCommand& command : commands) {
    if (command.name != args[at]) continue;
    ApplyGlobalOptions(options);
    CliContext context{options, in, out, err};
    return command.run(context, std::vector<std::string>(args.begin() + at + 1, args.end()));
  }
  err << "korbalt-cli: unknown command \"" << args[at] << "\"\n";
  PrintUsage(commands, err);
  return 2;
}

std::string ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}
