// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <sstream>

#include "tests/support/run_cli.h"
#include "tests/support/strict_json.h"

namespace {

TEST(JsonString, KeepsUtf8AndEscapesEverythingElse) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"4453", R"("4453")"},
      {"say \"4\" \\ 5", R"("say \"4\" \\ 5")"},
      // Control characters of every kind: C0, DEL, and C1 written as UTF-8 (U+0085).
      {"a\nb\tc\rd\x01\x1f\x7f\xc2\x85", R"("a\nb\tc\u000dd\u0001\u001f\u007f\u0085")"},
      // Well-formed UTF-8 of two, three and four bytes stays as it is.
      {"Zügen ≥ 𝄞", "\"Zügen ≥ 𝄞\""},
      {"\xe2\x80\xa8", R"("\u2028")"},
      // Stray bytes are read as Windows-1252; its five holes become U+FFFD.
      {"\xe4", R"("\u00e4")"},
      {"\x80\x81\x8a\x9f\xa0\xff", R"("\u20ac\ufffd\u0160\u0178\u00a0\u00ff")"},
      // Malformed sequences: cut short, overlong, a surrogate, above U+10FFFF, a lone trail byte.
      {"4\xc3", R"("4\u00c3")"},
      {"\xe2\x82", R"("\u00e2\u201a")"},
      {"\xc0\xaf", R"("\u00c0\u00af")"},
      {"\xed\xa0\x80", R"("\u00ed\u00a0\u20ac")"},
      {"\xf4\x90\x80\x80", R"("\u00f4\ufffd\u20ac\u20ac")"},
      {"\xbf"
       "4",
       R"("\u00bf4")"},
      {std::string("1\0002", 3), R"("1\u00002")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonString(c.text), c.json) << c.text;
    EXPECT_EQ(StrictJson::Problem(JsonString(c.text)), "") << c.text;
  }
}

// The checker the answers are held to must itself refuse what a strict parser refuses.
TEST(StrictJson, RefusesWhatTheGrammarRefuses) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {R"({"moves":"44","values":[-1020,0,997,-0.5e+3],"ok":true,"x":null})", true},
      {"\"Zügen \\u00e4 \\ud834\\udd1e\"", true},
      {"  [1, 2]\n", true},
      {"\"\xe4\"", false},          // a Windows-1252 byte
      {"\"\xc0\xaf\"", false},      // overlong
      {"\"\xed\xa0\x80\"", false},  // surrogate in UTF-8
      {"\"a\tb\"", false},          // raw control character
      {"\"\\ud834\"", false},       // lone surrogate escape
      {"\"\\x41\"", false},
      {"[1,]", false},
      {"{\"a\":1,}", false},
      {"{a:1}", false},
      {"01", false},
      {"1.", false},
      {"NaN", false},
      {"{} {}", false},
      {"\"open", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(StrictJson::Problem(c.text).empty(), c.valid) << c.text;
}

// Lines of random bytes, as a fuzzer sends them. Every fourth starts with a legal game so
// that bad bytes also arrive after good moves. The byte after that start is never a column,
// a blank or "-", so no line is a position the engine would have to search from an empty
// program folder.
std::string RandomLines(uint32_t seed, int count) {
  std::mt19937 random(seed);
  const auto randomByte = [&] { return static_cast<char>(random() % 256); };
  std::string text;
  for (int line = 0; line < count; ++line) {
    if (line % 4 == 0) text += "4444";
    char first = randomByte();
    while ((first >= '1' && first <= '7') || first == '-' || std::isspace(static_cast<unsigned char>(first)))
      first = randomByte();
    text += first;
    for (int k = random() % 12; k > 0; --k) {
      const char byte = randomByte();
      text += byte == '\n' ? '\x85' : byte;
    }
    text += '\n';
  }
  return text;
}

// The positions a line-reading command answers: the lines with a first word not starting with '#'.
size_t AnsweredLines(const std::string& input) {
  size_t count = 0;
  std::istringstream lines(input);
  for (std::string line; std::getline(lines, line);) {
    const size_t word = line.find_first_not_of(" \t\v\f\r");
    if (word != std::string::npos && line[word] != '#') ++count;
  }
  return count;
}

void ExpectStrictJsonLines(const std::string& out, size_t expected, const std::string& what) {
  const auto lines = Lines(out);
  EXPECT_EQ(lines.size(), expected) << what;
  for (const std::string& line : lines) EXPECT_EQ(StrictJson::Problem(line), "") << what << ": " << line;
}

TEST(JsonAnswers, RandomBytesGiveStrictJsonFromEveryPositionCommand) {
  const std::string input = RandomLines(20261216, 400);
  const size_t answered = AnsweredLines(input);
  ASSERT_GT(answered, 300u);
  const std::vector<std::vector<std::string>> commands = {{"evaluate"},        {"solve", "--win"},
                                                          {"solve", "--loss"}, {"move", "--time", "0.2"},
                                                          {"score"},           {"score", "--position"}};
  std::mt19937 random(7);
  for (const auto& command : commands) {
    std::vector<std::string> args = {"--json"};
    args.insert(args.end(), command.begin(), command.end());
    const CliRun lines = RunEngineCli(args, input);
    EXPECT_EQ(lines.exitCode, 2) << command[0];
    ExpectStrictJsonLines(lines.out, answered, command[0] + " on standard input");

    // The same bytes as the MOVES argument.
    std::istringstream words(input);
    for (std::string word; std::getline(words, word) && !word.empty();) {
      if (random() % 8 != 0) continue;
      args.push_back(word);
      const CliRun one = RunEngineCli(args);
      args.pop_back();
      ExpectStrictJsonLines(one.out, 1, command[0] + " with MOVES");
    }
  }
}

// random and match take no position; random bytes can only reach them as option values,
// which are refused on standard error without a word of output.
TEST(JsonAnswers, RandomBytesInOptionsGiveNoOutput) {
  std::mt19937 random(11);
  for (int run = 0; run < 40; ++run) {
    std::string value;
    for (int k = 0; k < 6; ++k) value += static_cast<char>(1 + random() % 255);
    for (const auto& args : {std::vector<std::string>{"--json", "random", "--plies", value},
                             {"--json", "random", "--plies", "2", "--want", value},
                             {"--json", "match", "--games", value}}) {
      const CliRun bad = RunEngineCli(args);
      EXPECT_EQ(bad.exitCode, 2) << value;
      EXPECT_EQ(bad.out, "") << value;
    }
  }
}

// Input that is echoed on the console (a refused line, an option's value) shows its control
// characters as JSON escapes: a hostile positions file must not reach the terminal with an
// escape sequence. Only the line ends are real control characters.
TEST(EchoedInput, ShowsControlCharactersAsJsonEscapes) {
  const auto expectPrintable = [](const std::string& text, const std::string& what) {
    for (const char byte : text) {
      const auto code = static_cast<unsigned char>(byte);
      if (code == '\n') continue;
      ASSERT_FALSE(code < 0x20 || code == 0x7F) << what << ": byte " << int(code) << " in\n" << text;
    }
  };
  const std::string input = RandomLines(20261218, 200);
  for (const auto& command :
       {std::vector<std::string>{"evaluate"}, {"score"}, {"review"}, {"solve", "--win"}, {"move", "--time", "0.2"}}) {
    const CliRun run = RunEngineCli(command, input);
    EXPECT_EQ(run.exitCode, 2) << command[0];
    expectPrintable(run.err, command[0] + " on standard error");
    expectPrintable(run.out, command[0] + " on standard output");
  }
  std::mt19937 random(13);
  for (int run = 0; run < 40; ++run) {
    std::string value;
    for (int k = 0; k < 6; ++k) value += static_cast<char>(1 + random() % 255);
    for (const auto& args : {std::vector<std::string>{"--book", value, "evaluate"},
                             {"--hash", value, "evaluate"},
                             {value, "evaluate"},
                             {"-" + value, "evaluate"},
                             {"random", "--plies", value},
                             {"match", "--games", value},
                             {"evaluate", "4", value}}) {
      const CliRun bad = RunEngineCli(args);
      EXPECT_EQ(bad.exitCode, 2);
      expectPrintable(bad.err, "option value");
    }
  }
  // The escapes are those of a JSON string.
  const struct {
    std::vector<std::string> args;
    std::string input, shown;
  } cases[] = {
      {{"evaluate"}, "4\x1b[2J\n", "'\\u001b' is not a column 1 to 7"},
      {{"evaluate"}, "4\x1b[2J\n", "4\\u001b[2J: "},
      {{"evaluate", "4\t5"}, "", "'\\t' is not a column"},
      {{"--book", "\x1b]0;x\x07", "evaluate"}, "", "not \"\\u001b]0;x\\u0007\""},
      {{"\x7fgo"}, "", "unknown command \"\\u007fgo\""},
  };
  for (const auto& c : cases) {
    const CliRun run = RunEngineCli(c.args, c.input);
    EXPECT_NE(run.err.find(c.shown), std::string::npos) << c.shown << " not in\n" << run.err;
  }
}

}  // namespace
