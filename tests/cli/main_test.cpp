// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built korbalt-cli as a user runs it: its version and the help of every command it lists.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

namespace {

struct ProcessRun {
  int exitCode = -1;
  std::string out;
};

ProcessRun RunShell(const std::string& command) {
  ProcessRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

ProcessRun RunProgram(const std::string& arguments) {
  return RunShell(std::string(KORBALT_PROGRAM_DIR) + "/korbalt-cli " + arguments + " 2>/dev/null");
}

TEST(KorbaltCli, PrintsItsVersion) {
  const ProcessRun run = RunProgram("--version");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "korbalt-cli 2.1.2\n");
}

// Every command of the overview has its own help, and that help explains every option the
// overview shows for it.
TEST(KorbaltCli, EveryCommandExplainsItsOptions) {
  const ProcessRun overview = RunProgram("--help");
  ASSERT_EQ(overview.exitCode, 0);
  const std::regex commandLine(R"re(  ([a-z]+) (.*))re");
  const std::regex optionWord(R"re(--[a-z]+)re");
  int commands = 0;
  const size_t listStart = overview.out.find("commands:\n");
  const size_t listEnd = overview.out.find("options:\n");
  ASSERT_LT(listStart, listEnd) << overview.out;
  std::istringstream list(overview.out.substr(listStart, listEnd - listStart));
  std::string line;
  std::getline(list, line);
  while (std::getline(list, line)) {
    if (line.starts_with("   ")) continue;  // a summary below its command
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(line, fields, commandLine)) << line;
    ++commands;
    const std::string name = fields[1];
    const std::string arguments = fields[2];  // and the summary, which names no option
    const ProcessRun help = RunProgram(name + " --help");
    EXPECT_EQ(help.exitCode, 0) << name;
    EXPECT_EQ(help.out.rfind("Usage: korbalt-cli [options] " + name, 0), 0u) << help.out;
    for (auto word = std::sregex_iterator(arguments.begin(), arguments.end(), optionWord);
         word != std::sregex_iterator(); ++word) {
      EXPECT_NE(help.out.find("\n  " + word->str() + " "), std::string::npos)
          << name << " --help does not explain " << word->str() << ":\n"
          << help.out;
    }
  }
  EXPECT_GE(commands, 6) << overview.out;
}

// A standard stream closed by the caller: the databases must not become the input, and
// answers that reach no one must not end as a run that went well. The shell's redirections
// are applied left to right, so "2>&1 >&-" shows standard error and closes standard output.
TEST(KorbaltCli, ClosedOrFullStandardStreamsAreNeverMistakenForInputOrAnswers) {
  const std::string cli = std::string(KORBALT_PROGRAM_DIR) + "/korbalt-cli --hash 16 ";
  const std::string lost = "the answers could not be written";
  const struct {
    const char* what;
    std::string command;
    int exitCode;
    std::string shown;  // what the run prints: standard output, or standard error where it is kept
  } cases[] = {
      {"closed input", cli + "evaluate <&- 2>/dev/null", 0, ""},
      {"closed input, one answer per line", cli + "--json evaluate <&- 2>&1", 0, ""},
      {"closed output", cli + "evaluate 4 2>&1 >&-", 1, "korbalt-cli: " + lost + " to standard output\n"},
      {"full disk", cli + "evaluate 4 2>&1 >/dev/full", 1, "korbalt-cli: " + lost + " to standard output\n"},
      {"full disk, lines of input", "printf '4\\n44\\n' | " + cli + "evaluate 2>&1 >/dev/full", 1,
       "korbalt-cli: " + lost + " to standard output\n"},
      {"full disk, help", cli + "--help 2>&1 >/dev/full", 1, "korbalt-cli: " + lost + " to standard output\n"},
      {"closed error output", cli + "evaluate 4 2>&-", 0, "4  "},
  };
  for (const auto& c : cases) {
    const ProcessRun run = RunShell(c.command);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.out;
    EXPECT_EQ(run.out.substr(0, c.shown.size()), c.shown) << c.what;
    if (c.shown.empty()) {
      EXPECT_EQ(run.out, "") << c.what;
    }
  }
}

}  // namespace
