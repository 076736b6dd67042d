#include "dispatch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "book_settings.h"
#include "engine_flags.h"
#include "paths.h"

namespace {

// A command that remembers what it was given.
CliOptions SeenOptions;
std::vector<std::string> SeenArgs;
int Calls = 0;

int RecordCall(CliContext& context, const std::vector<std::string>& args) {
  ++Calls;
  SeenOptions = context.options;
  SeenArgs = args;
  context.out << "ran\n";
  return 7;
}

const CliCommand TestCommands[] = {
    {"evaluate", "", "value and text of every column", RecordCall},
    {"solve", "--win | --loss", "proof search", RecordCall},
};

struct CliRun {
  int exitCode;
  std::string out, err;
};

CliRun RunTool(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = RunCli(TestCommands, args, "/opt/korbalt", in, out, err);
  return {code, out.str(), err.str()};
}

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls = 0;
    SeenOptions = {};
    SeenArgs.clear();
  }
  void TearDown() override {
    ProgramFolder.clear();
    UseBook = true;
    UsePerfectBook = true;
    UseUserBook = true;
  }
};

TEST_F(DispatchTest, OptionsReachTheCommand) {
  const struct {
    std::vector<std::string> args;
    CliOptions expected;
    std::vector<std::string> commandArgs;
  } cases[] = {
      {{"evaluate"}, {"/opt/korbalt", 24, "perfect", true, false}, {}},
      {{"--data", "/tmp/d", "--hash", "16", "--book", "none", "--no-userbook", "--json", "solve", "--win", "44"},
       {"/tmp/d", 16, "none", false, true},
       {"--win", "44"}},
      {{"--data=/x", "--hash=27", "--book=wide", "evaluate", "-"}, {"/x", 27, "wide", true, false}, {"-"}},
      // Options after the command belong to the command.
      {{"solve", "--json"}, {"/opt/korbalt", 24, "perfect", true, false}, {"--json"}},
  };
  for (const auto& c : cases) {
    SetUp();
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 7) << c.args[0];
    EXPECT_EQ(run.out, "ran\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(SeenOptions.dataDir, c.expected.dataDir);
    EXPECT_EQ(SeenOptions.hashExponent, c.expected.hashExponent);
    EXPECT_EQ(SeenOptions.book, c.expected.book);
    EXPECT_EQ(SeenOptions.userBook, c.expected.userBook);
    EXPECT_EQ(SeenOptions.json, c.expected.json);
    EXPECT_EQ(SeenArgs, c.commandArgs);
  }
}

TEST_F(DispatchTest, OptionsSetTheEngineSettings) {
  const struct {
    std::vector<std::string> args;
    std::string folder;
    bool useBook, perfect, userBook;
  } cases[] = {
      {{"evaluate"}, "/opt/korbalt/", true, true, true},
      {{"--data", "/tmp/d/", "--book", "none", "--no-userbook", "evaluate"}, "/tmp/d/", false, false, false},
      {{"--book", "wide", "evaluate"}, "/opt/korbalt/", true, false, true},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(RunTool(c.args).exitCode, 7);
    EXPECT_EQ(ProgramFolder, c.folder);
    EXPECT_EQ(UseBook, c.useBook);
    EXPECT_EQ(UsePerfectBook, c.perfect);
    EXPECT_EQ(UseUserBook, c.userBook);
  }
}

TEST_F(DispatchTest, MistakesPrintTheUsageAndExit2) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{}, "no command given"},
      {{"--json"}, "no command given"},
      {{"analyse"}, "unknown command \"analyse\""},
      {{"--hash"}, "--hash needs a value"},
      {{"--hash", "15", "evaluate"}, "--hash takes a whole number from 16 to 27"},
      {{"--hash", "28", "evaluate"}, "not \"28\""},
      {{"--hash", "2x", "evaluate"}, "not \"2x\""},
      {{"--book", "narrow", "evaluate"}, "--book takes none, wide or perfect"},
      {{"--data=", "evaluate"}, "--data needs a folder"},
      {{"--verbose", "evaluate"}, "unknown option \"--verbose\""},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_EQ(Calls, 0) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("usage: korbalt-cli"), std::string::npos) << c.message;
    EXPECT_NE(run.err.find("  solve --win | --loss"), std::string::npos) << "the usage lists the commands";
  }
}

TEST_F(DispatchTest, HelpGoesToStandardOutput) {
  const CliRun run = RunTool({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("usage: korbalt-cli"), std::string::npos);
  EXPECT_NE(run.out.find("  evaluate "), std::string::npos);
  EXPECT_EQ(run.err, "");
}

TEST_F(DispatchTest, VersionIsTheProjectVersion) {
  const CliRun run = RunTool({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "korbalt-cli 2.1.2\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Calls, 0);
}

}  // namespace
