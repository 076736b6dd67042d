// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/evaluate_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <streambuf>

#include "tests/support/reference_solver.h"
#include "tests/support/run_cli.h"

namespace {

const std::regex EvaluateJson(
    R"re(\{"moves":"(\d*)","values":\[(-?\d+(?:,-?\d+){6})\],"texts":\[("[^"]*"(?:,"[^"]*"){6})\],"ms":\d+,"nodes":\d+\})re");

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

// Every input line is answered; the values agree with the reference solver in sign, and a
// full column is -1020 with "%".
TEST(EvaluateCommand, AnswersEachLineWithValuesAndTexts) {
  const std::vector<std::string> positions = {"717363143443212232161127257737", "424417677226524462435517775623"};
  const CliRun run =
      RunEngineCli({"--json", "evaluate"}, "# endgames\n" + positions[0] + "\n\n" + positions[1] + " -1\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(lines[i], fields, EvaluateJson)) << lines[i];
    EXPECT_EQ(fields[1], positions[i]);
    const auto values = Split(fields[2], ',');
    const auto texts = Split(fields[3], ',');
    for (int column = 1; column <= 7; ++column) {
      auto board = *reference::Board::FromMoves(positions[i]);
      const int value = std::stoi(values[column - 1]);
      if (!board.CanPlay(column - 1)) {
        EXPECT_EQ(value, -1020);
        EXPECT_EQ(texts[column - 1], "\"%\"");
        continue;
      }
      int outcome = 1;
      if (!board.Wins(column - 1)) {
        board.Play(column - 1);
        outcome = -reference::Outcome(board);
      }
      EXPECT_EQ((value > 0) - (value < 0), outcome) << lines[i] << " column " << column;
    }
  }
}

TEST(EvaluateCommand, TextAnswerAndBadPositions) {
  const CliRun good = RunEngineCli({"evaluate", "4151612"});
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_TRUE(
      std::regex_match(Lines(good.out).at(0),
                       std::regex(R"re(4151612  1:\+ \(1\)  2:- \(2\)  3:- \(2\).*  7:- \(2\)  time .*nodes \d+)re")))
      << good.out;

  const CliRun bad = RunEngineCli({"--json", "evaluate"}, "1212121\n48\n717363143443212232161127257737\n");
  EXPECT_EQ(bad.exitCode, 2);
  const auto lines = Lines(bad.out);
  ASSERT_EQ(lines.size(), 3u) << bad.out;
  EXPECT_EQ(lines[0].rfind(R"({"moves":"1212121","error":)", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind(R"({"moves":"48","error":)", 0), 0u) << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], EvaluateJson)) << lines[2];
  EXPECT_NE(bad.err.find("korbalt-cli evaluate: 1212121"), std::string::npos) << bad.err;
}

// Input that arrives one line at a time, as from a pipe: `before(k)` runs just before line k
// is handed over, that is after the answer to line k - 1 was written.
class LineByLine : public std::streambuf {
 public:
  LineByLine(std::vector<std::string> lines, std::function<void(size_t)> before)
      : lines_(std::move(lines)), before_(std::move(before)) {}

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    before_(next_);
    current_ = lines_[next_++] + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> lines_;
  std::function<void(size_t)> before_;
  size_t next_ = 0;
  std::string current_;
};

// book.12 cut in place (truncate, or cp over it) between two answers: the command goes on
// answering from the records it read, with the same values as on the whole file, and has
// nothing to complain about. A mapping of the file died here with SIGBUS. One thread: with
// more, the input is read ahead of the answers, and the cut would come before the first
// position had read the file.
TEST(EvaluateCommand, ADatabaseCutInPlaceWhileTheCommandRunsChangesNoAnswer) {
  const std::vector<std::string> positions = {"44444433333", "12345671234", "33333344444", "76543217654"};
  const auto evaluate = [&](bool cut) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "books");
    for (const char* name : {"book.8", "book.10", "book.12"})
      std::filesystem::copy_file(std::filesystem::path(KORBALT_SOURCE_DIR) / "data/books" / name,
                                 folder.Path() / "books" / name);
    LineByLine lines(positions, [&](size_t line) {
      if (cut && line == 2) std::filesystem::resize_file(folder.Path() / "books/book.12", 0);
    });
    std::istream in(&lines);
    return RunEngineCliOn(folder, {"--threads", "1", "--json", "--no-userbook", "evaluate"}, in);
  };
  const CliRun whole = evaluate(false);
  const CliRun cut = evaluate(true);
  EXPECT_EQ(cut.exitCode, 0) << cut.err;
  EXPECT_EQ(cut.err, whole.err);
  const auto expected = Lines(whole.out), got = Lines(cut.out);
  ASSERT_EQ(got.size(), positions.size()) << cut.out;
  for (size_t i = 0; i < got.size(); ++i) {
    std::smatch wholeFields, cutFields;
    ASSERT_TRUE(std::regex_match(expected[i], wholeFields, EvaluateJson)) << expected[i];
    ASSERT_TRUE(std::regex_match(got[i], cutFields, EvaluateJson)) << got[i];
    EXPECT_EQ(cutFields[2], wholeFields[2]) << positions[i];
    EXPECT_EQ(cutFields[3], wholeFields[3]) << positions[i];
  }
}

// The answer without its time and node count, which depend on the threads.
std::string WithoutTimeAndNodes(const std::string& text) {
  return std::regex_replace(text, std::regex("  time .*"), "");
}

// With more threads the lines are evaluated several at once, and a line can begin before the
// one above it has written its columns into the user book; yet it must read what one thread
// would have read there. The second line repeats the first and the fourth reaches it in
// another order: one thread answers them from the user book ("[10]"). The answers and the
// user-book files are the same for any number of threads.
TEST(EvaluateCommand, AnyNumberOfThreadsGivesTheSameAnswersAndUserBook) {
  const std::string input = "274552224131661\n274552224131661\n2531276566711153\n472552224131661\n";
  const auto evaluate = [&](const char* threads, TempFolder& folder) {
    return RunEngineCliIn(folder, {"--threads", threads, "evaluate"}, input);
  };
  TempFolder oneFolder, twoFolder;
  const CliRun one = evaluate("1", oneFolder);
  const CliRun two = evaluate("2", twoFolder);
  EXPECT_EQ(one.exitCode, 0) << one.err;
  const auto lines = Lines(WithoutTimeAndNodes(one.out));
  ASSERT_EQ(lines.size(), 4u) << one.out;
  EXPECT_NE(lines[1].find("1:- [10]"), std::string::npos) << lines[1];
  EXPECT_NE(lines[3].find("1:- [10]"), std::string::npos) << lines[3];
  EXPECT_EQ(WithoutTimeAndNodes(two.out), WithoutTimeAndNodes(one.out));
  const auto files = [](const TempFolder& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path() / "work"))
      if (entry.is_regular_file())
        contents[entry.path().lexically_relative(folder.Path()).string()] =
            folder.Read(entry.path().lexically_relative(folder.Path()).string());
    return contents;
  };
  const auto oneFiles = files(oneFolder);
  EXPECT_FALSE(oneFiles.empty());
  EXPECT_EQ(files(twoFolder), oneFiles);
}

}  // namespace
