// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/search.h"
#include "engine/services/database.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "tests/settings/temp_folder.h"
#include "tests/support/database_record_bytes.h"

namespace {

// A command that remembers what it was given.
CliOptions SeenOptions;
std::vector<std::string> SeenArgs;
// Stays 0 when a run ends before its command, as help, version and mistakes must.
int Calls = 0;

// Returns 7, which differs from the 0 of help and the 2 of a mistake, so a test that sees 7 knows
// that the command ran and that RunCli passed its exit code on.
int RecordCall(CliContext& context, const std::vector<std::string>& args) {
  ++Calls;
  SeenOptions = context.options;
  SeenArgs = args;
  context.out << "ran\n";
  return 7;
}

// A command that opens book.8 of the program folder and asks about it twice, as the engine
// and the analysis would.
int AskDatabase(CliContext& context, const std::vector<std::string>&) {
  const cDB database(0, ProgramFolder);
  // Prints "11" for a database in use and "00" for one that is not. The second question is there
  // to show that a problem is not reported again.
  context.out << database.IsAvailable() << database.IsAvailable() << "\n";
  return 0;
}

// The last text, given for "solve" alone, is the option list its own help prints. "play" has an
// empty usage, so its help must not speak of MOVES.
const CliCommand TestCommands[] = {
    {"evaluate", "[MOVES]", "value and text of every column", RecordCall},
    {"solve", "--win | --loss [MOVES]", "proof search", RecordCall,
     "  --win          prove a win\n"
     "  --loss         prove a loss\n"},
    {"play", "", "two players", RecordCall},
    {"database", "", "asks about book.8", AskDatabase},
};

// Counts matches that do not overlap. The part must not be empty, since the search moves on by its
// length and would otherwise stay in place for ever.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

struct CliRun {
  int exitCode;
  std::string out, err;
};

// Runs the tool with nothing on standard input, "/opt/korbalt" as the default data folder, and no
// terminal or German locale. Tests that need one of those call RunCli themselves.
CliRun RunTool(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = RunCli(TestCommands, args, "/opt/korbalt", in, out, err);
  return {code, out.str(), err.str()};
}

// RunCli leaves its options in globals of the engine, and RecordCall keeps its own in globals of
// this file. The fixture clears the latter before a test and puts the former back after it, so
// that the order of the tests does not matter.
class DispatchTest : public ::testing::Test {
 protected:
  // The table tests also call this before each of their cases, so that nothing recorded by one
  // case can pass for the result of the next.
  void SetUp() override {
    Calls = 0;
    SeenOptions = {};
    SeenArgs.clear();
  }
  // Message texts are not reset here; a test that changes the language has to restore them itself.
  void TearDown() override {
    ProgramFolder.clear();
    Options.RandomSeedFixed = false;
    MainEngine.UseBook = true;
    Options.UsePerfectBook = true;
    Options.UseUserBook = true;
  }
};

TEST_F(DispatchTest, OptionsReachTheCommand) {
  // An empty seed means that --seed was not given, which has to stay distinct from a given seed of
  // 0.
  struct Expected {
    std::string dataDir;
    int hashExponent;
    std::string book;
    bool userBook, json, progress;
    std::optional<uint64_t> seed;
  };
  // The largest 64-bit seed and the upper hash limit 27 are among the cases, and values are given
  // both as a separate argument and after "=".
  const struct {
    std::vector<std::string> args;
    Expected expected;
    std::vector<std::string> commandArgs;
  } cases[] = {
      {{"evaluate"}, {"/opt/korbalt", 24, "perfect", true, false, false, {}}, {}},
      {{"--data", "/tmp/d", "--hash", "16", "--book", "none", "--no-userbook", "--json", "solve", "--win", "44"},
       {"/tmp/d", 16, "none", false, true, false, {}},
       {"--win", "44"}},
      {{"--data=/x", "--hash=27", "--book=wide", "evaluate", "-"}, {"/x", 27, "wide", true, false, false, {}}, {"-"}},
      {{"--progress", "--seed", "18446744073709551615", "evaluate"},
       {"/opt/korbalt", 24, "perfect", true, false, true, 18446744073709551615u},
       {}},
      {{"--seed=0", "evaluate"}, {"/opt/korbalt", 24, "perfect", true, false, false, 0}, {}},
      // Options after the command belong to the command.
      {{"solve", "--json", "--seed", "1"},
       {"/opt/korbalt", 24, "perfect", true, false, false, {}},
       {"--json", "--seed", "1"}},
  };
  for (const auto& c : cases) {
    SetUp();
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 7) << c.args[0];
    EXPECT_EQ(run.out, "ran\n");
    // The folders named in these cases are expected to have no books folder, so giving --data
    // draws a warning. Without --data standard error must stay empty.
    EXPECT_EQ(run.err.empty(), !SeenOptions.dataGiven) << run.err;
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(SeenOptions.dataDir, c.expected.dataDir);
    EXPECT_EQ(SeenOptions.hashExponent, c.expected.hashExponent);
    EXPECT_EQ(SeenOptions.book, c.expected.book);
    EXPECT_EQ(SeenOptions.userBook, c.expected.userBook);
    EXPECT_EQ(SeenOptions.json, c.expected.json);
    EXPECT_EQ(SeenOptions.progress, c.expected.progress);
    EXPECT_EQ(SeenOptions.seed, c.expected.seed);
    EXPECT_EQ(SeenArgs, c.commandArgs);
  }
}

TEST_F(DispatchTest, OptionsSetTheEngineSettings) {
  const struct {
    std::vector<std::string> args;
    // The engine's folder ends in a slash: "/opt/korbalt" gains one, while "/tmp/d/" keeps the one
    // it has.
    std::string folder;
    // The book option sets two flags: "perfect" turns both useBook and perfect on, "wide" only
    // useBook, and "none" neither.
    bool useBook, perfect, userBook;
  } cases[] = {
      {{"evaluate"}, "/opt/korbalt/", true, true, true},
      {{"--data", "/tmp/d/", "--book", "none", "--no-userbook", "evaluate"}, "/tmp/d/", false, false, false},
      {{"--book", "wide", "evaluate"}, "/opt/korbalt/", true, false, true},
  };
  // The settings are deliberately left as they are between the cases. The third run expects the
  // user book and the default folder back after the second changed them, so a run must set every
  // one of these settings, not just those named in its arguments.
  for (const auto& c : cases) {
    ASSERT_EQ(RunTool(c.args).exitCode, 7);
    EXPECT_EQ(ProgramFolder, c.folder);
    EXPECT_EQ(MainEngine.UseBook, c.useBook);
    EXPECT_EQ(Options.UsePerfectBook, c.perfect);
    EXPECT_EQ(Options.UseUserBook, c.userBook);
  }
}

// The language reaches the engine's texts and times before the command runs; --lang wins over
// the locale's choice.
TEST_F(DispatchTest, TheLanguageComesFromTheLocaleUnlessLangIsGiven) {
  const struct {
    std::vector<std::string> args;
    bool germanLocale;
    bool german;
  } cases[] = {
      {{"evaluate"}, false, false},
      {{"evaluate"}, true, true},
      {{"--lang", "de", "evaluate"}, false, true},
      {{"--lang=en", "evaluate"}, true, false},
  };
  for (const auto& c : cases) {
    SetUp();
    std::istringstream in;
    std::ostringstream out, err;
    // The last two arguments are the terminal flag, off here, and whether the locale is German.
    ASSERT_EQ(RunCli(TestCommands, c.args, "/opt/korbalt", in, out, err, false, c.germanLocale), 7) << err.str();
    EXPECT_EQ(SeenOptions.german, c.german) << c.args[0] << " " << c.germanLocale;
    // Asks the engine directly after the run: both the word and the decimal sign of the time must
    // have followed the language.
    EXPECT_EQ(MessageText("_book"), c.german ? "Buch" : "book");
    EXPECT_EQ(TimeText(1500), c.german ? "1,5 s " : "1.5 s ");
  }
  // The texts are global and outlast the run, and TearDown leaves them alone.
  LoadDefaultMessageTexts();
}

// A mistake is answered with one line that says what is wrong and where the usage is.
TEST_F(DispatchTest, MistakesPrintOneLineAndExit2) {
  // The hash values 15 and 28 lie just outside the range 16 to 27; "2x" and "1e3" begin with
  // digits but are no whole numbers.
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
      {{"--seed", "-1", "evaluate"}, "--seed takes a whole number"},
      {{"--seed=1e3", "evaluate"}, "not \"1e3\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--lang", "fr", "evaluate"}, "--lang takes de or en, not \"fr\""},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    // Calls is not reset in this loop, so a command started by any earlier case would show here as
    // well.
    EXPECT_EQ(Calls, 0) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // With a start position of 0, rfind can match only at the beginning, which makes this a test
    // of the prefix.
    EXPECT_EQ(run.err.rfind("korbalt-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("\"korbalt-cli --help\""), std::string::npos) << run.err;
  }
}

TEST_F(DispatchTest, HelpAndVersionGoToStandardOutputWhereverTheyStand) {
  // Help and version win over a command and over other options, even where they stand between a
  // command's own arguments, as in "solve --win --help 44".
  const struct {
    std::vector<std::string> args;
    std::string starts;  // the first line
    std::string contains;
  } cases[] = {
      {{"--help"}, "Usage: korbalt-cli [--data DIR]", "  evaluate [MOVES]"},
      {{"-h"}, "Usage: korbalt-cli [--data DIR]", "  --seed N "},
      {{"help"}, "Usage: korbalt-cli [--data DIR]", "korbalt-cli COMMAND --help"},
      {{"--json", "--data", "/nowhere", "--help"}, "Usage: korbalt-cli [--data DIR]", "  solve --win | --loss"},
      {{"--version"}, "korbalt-cli 2.1.2\n", ""},
      {{"--hash", "16", "--version", "evaluate"}, "korbalt-cli 2.1.2\n", ""},
      // A command's own help: its usage, its options, and the MOVES it reads.
      {{"solve", "--help"},
       "Usage: korbalt-cli [options] solve --win | --loss [MOVES]\nproof search\n",
       "options:\n  --win          prove a win\n  --loss         prove a loss\nMOVES is the game"},
      {{"--json", "solve", "--win", "--help", "44"}, "Usage: korbalt-cli [options] solve", "  --loss "},
      {{"help", "evaluate"}, "Usage: korbalt-cli [options] evaluate [MOVES]\n", "without MOVES a command reads"},
      {{"play", "--help"}, "Usage: korbalt-cli [options] play\ntwo players\n", "korbalt-cli --help"},
      {{"solve", "-h"}, "Usage: korbalt-cli [options] solve", "  --win "},
  };
  for (const auto& c : cases) {
    SetUp();
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args[0];
    EXPECT_EQ(Calls, 0) << c.args[0];
    EXPECT_EQ(run.err, "") << c.args[0];
    EXPECT_EQ(run.out.rfind(c.starts, 0), 0u) << run.out;
    // The empty text in the version rows is found in any output, so for them only the beginning is
    // tested.
    EXPECT_NE(run.out.find(c.contains), std::string::npos) << run.out;
  }
  // The table can only show that a text is present; that MOVES is absent needs this check of its
  // own.
  EXPECT_EQ(RunTool({"play", "--help"}).out.find("MOVES"), std::string::npos) << "play reads no positions";
}

TEST_F(DispatchTest, DataFolderWithoutBooksIsWarnedOnce) {
  TempFolder withBooks, withoutBooks;
  std::filesystem::create_directories(withBooks.Path() / "books");
  // The file lies directly in the folder and not under "books", so its presence must not hold the
  // warning back.
  withoutBooks.Write("book.8", "not where the engine looks");
  // This folder is never created: a path that does not exist is warned about like one without
  // books, and the command still runs.
  const std::string missing = (withoutBooks.Path() / "mistyped").string();
  const struct {
    std::vector<std::string> args;
    bool warned;
  } cases[] = {
      {{"--data", withBooks.Path().string(), "evaluate", "44"}, false},
      {{"--data", withoutBooks.Path().string(), "evaluate", "44"}, true},
      {{"--data=" + missing, "--json", "solve", "--win"}, true},
      // The default folder is the executable's own; only a named folder can be mistyped.
      {{"evaluate"}, false},
  };
  for (const auto& c : cases) {
    SetUp();
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 7);
    EXPECT_EQ(run.out, "ran\n") << "the answers stay clean";
    if (!c.warned) {
      EXPECT_EQ(run.err, "") << c.args[1];
      continue;
    }
    EXPECT_EQ(Count(run.err, "\n"), 1) << run.err;
    // The name is taken from the options the command saw, so the warning must show the folder
    // really in use, whichever way --data was written.
    EXPECT_NE(run.err.find("warning: \"" + SeenOptions.dataDir + "\" has no books folder"), std::string::npos)
        << run.err;
  }
}

TEST_F(DispatchTest, SeedFixesTheRandomSourceForOneRun) {
  ASSERT_EQ(RunTool({"--seed", "42", "evaluate"}).exitCode, 7);
  EXPECT_TRUE(Options.RandomSeedFixed);
  // Draws the first number after the run. The engine is global and keeps the state the run gave
  // it, so the same seed has to give the same number below.
  const int32_t first = MainEngine.NextRandom();
  ASSERT_EQ(RunTool({"--seed=42", "evaluate"}).exitCode, 7);
  EXPECT_EQ(MainEngine.NextRandom(), first) << "the same seed, the same numbers";
  // Runs without --seed in the same process, where the flag is still set from before, to show that
  // it is taken back.
  ASSERT_EQ(RunTool({"evaluate"}).exitCode, 7);
  EXPECT_FALSE(Options.RandomSeedFixed) << "a later run without --seed mixes the clock in again";
}

TEST_F(DispatchTest, ProgressFollowsTheOptionOrATerminal) {
  ASSERT_EQ(RunTool({"evaluate"}).exitCode, 7);
  EXPECT_FALSE(SeenOptions.progress);
  ASSERT_EQ(RunTool({"--progress", "evaluate"}).exitCode, 7);
  EXPECT_TRUE(SeenOptions.progress);
  std::istringstream in;
  std::ostringstream out, err;
  // The last argument says that standard error is a terminal, which turns progress on without the
  // option.
  ASSERT_EQ(RunCli(TestCommands, {"evaluate"}, "/opt/korbalt", in, out, err, true), 7);
  EXPECT_TRUE(SeenOptions.progress);
}

// An untrustworthy database is named once on standard error, a good or missing one not at all.
std::string ShippedBook8() {
  // If the file cannot be read the result is empty, which DatabaseProblemsArePrintedOnce takes as
  // "no file"; its last case then fails, because it expects "11".
  std::ifstream in(std::filesystem::path(KORBALT_SOURCE_DIR) / "data/books/book.8", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DispatchTest, DatabaseProblemsArePrintedOnce) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korbalt-dispatch-db";
  // With the books folder in place the warning about a missing one stays away, so each line on
  // standard error is about the database.
  std::filesystem::create_directories(folder / "books");
  // A well-formed record is not enough: the third case is refused like the zeroed bytes, and only
  // the shipped file is used. Both refusals expect one line although AskDatabase asks twice.
  struct Case {
    const char* situation;
    std::string bytes;  // empty: no file
    const char* out;
    int problemLines;
  } const cases[] = {
      {"no file", "", "00\n", 0},
      {"zeroed", std::string(70, '\0'), "00\n", 1},
      {"a good record, but not the shipped file", OneRecordDatabase(0, 0), "00\n", 1},
      {"the shipped file", ShippedBook8(), "11\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    // Takes away the file of the case before; removing one that is not there is no error.
    std::filesystem::remove(folder / "books/book.8");
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the tool opens it.
    if (!c.bytes.empty()) std::ofstream(folder / "books/book.8", std::ios::binary) << c.bytes;
    const CliRun run = RunTool({"--data", folder.string(), "database"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.out);
    const std::string line = "korbalt-cli: " + (folder / "books/book.8").string() + " is not used: ";
    // Compares both ways: the line must open the output when a problem is expected and must not
    // when none is.
    EXPECT_EQ(run.err.find(line) == 0, c.problemLines == 1) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), c.problemLines) << run.err;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
