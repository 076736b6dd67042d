// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/analysis_positions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <streambuf>

#include "tests/support/run_cli.h"

namespace {

// Both ends of a conversation through pipes: the input hands over line k only once the
// output holds k answers, as a user who types the next position after reading an answer.
// A tool that waited for more input before answering would never get it: after a minute the
// line is handed over anyway and the wait is counted as a failure.
class Conversation {
 public:
  explicit Conversation(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  class Input : public std::streambuf {
   public:
    explicit Input(Conversation& talk) : talk_(talk) {}

   protected:
    int_type underflow() override {
      if (next_ == talk_.lines_.size()) return traits_type::eof();
      talk_.WaitForAnswers(next_);
      current_ = talk_.lines_[next_++] + "\n";
      setg(current_.data(), current_.data(), current_.data() + current_.size());
      return traits_type::to_int_type(*gptr());
    }

   private:
    Conversation& talk_;
    size_t next_ = 0;
    std::string current_;
  };

  class Output : public std::streambuf {
   public:
    explicit Output(Conversation& talk) : talk_(talk) {}

   protected:
    int_type overflow(int_type c) override {
      if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
      const char ch = traits_type::to_char_type(c);
      xsputn(&ch, 1);
      return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
      std::lock_guard lock(talk_.mutex_);
      talk_.written_.append(text, static_cast<size_t>(n));
      for (std::streamsize i = 0; i < n; ++i) talk_.answers_ += text[i] == '\n';
      talk_.answered_.notify_all();
      return n;
    }

   private:
    Conversation& talk_;
  };

  std::string Written() {
    std::lock_guard lock(mutex_);
    return written_;
  }
  int Stalls() const { return stalls_; }

 private:
  void WaitForAnswers(size_t count) {
    std::unique_lock lock(mutex_);
    if (!answered_.wait_for(lock, std::chrono::minutes(1), [&] { return answers_ >= count; })) ++stalls_;
  }

  std::vector<std::string> lines_;
  std::mutex mutex_;
  std::condition_variable answered_;
  std::string written_;
  size_t answers_ = 0;
  int stalls_ = 0;
};

// Every analysis command, on more than one thread, answers a line before it reads the next,
// errors in their place among the answers.
TEST(AnalyseEachPositionAtOnce, AnswersEachLineBeforeTheNextArrives) {
  const std::vector<std::string> lines = {"274552224131661", "1111111", "5455174361263362", "2531276566711153"};
  static const CliCommand commands[] = {
      {"evaluate", "", "", RunEvaluate}, {"score", "", "", RunScore}, {"solve", "", "", RunSolve}};
  const std::vector<std::vector<std::string>> runs = {
      {"evaluate"}, {"score"}, {"score", "--position"}, {"solve", "--win"}};
  for (const std::vector<std::string>& command : runs) {
    TempFolder folder;
    Conversation talk(lines);
    Conversation::Input input(talk);
    Conversation::Output output(talk);
    std::istream in(&input);
    std::ostream out(&output);
    std::ostringstream err;
    std::vector<std::string> args = {"--data", folder.Path().string(), "--hash", "16", "--threads",
                                     "2",      "--no-userbook"};
    args.insert(args.end(), command.begin(), command.end());
    const int exitCode = RunCli(commands, args, "", in, out, err);
    EXPECT_EQ(exitCode, 2) << command[0] << ": " << err.str();
    EXPECT_EQ(talk.Stalls(), 0) << command[0] << ": waited for input before answering";
    const auto answers = Lines(talk.Written());
    ASSERT_EQ(answers.size(), lines.size()) << talk.Written();
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(answers[i].rfind(lines[i] + " ", 0), 0u) << answers[i];
    EXPECT_NE(answers[1].find("error: column 1 is full"), std::string::npos) << answers[1];
  }
}

}  // namespace
