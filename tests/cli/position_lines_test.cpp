// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/position_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// What ForEachPosition made of an input: "answer:<word>" or "refuse:<shown>".
std::vector<std::string> Positions(std::istream& in, size_t* longest = nullptr) {
  std::vector<std::string> got;
  ForEachPosition(
      {}, in,
      [&](const std::string& moves) {
        // Long words are reduced to their length, such as "4096 bytes", to keep the expected
        // values and failure messages short.
        got.push_back("answer:" + (moves.size() > 40 ? std::to_string(moves.size()) + " bytes" : moves));
        if (longest) *longest = std::max(*longest, moves.size());
      },
      [&](const std::string& shown, const std::string& sentence) {
        got.push_back("refuse:" + shown);
        EXPECT_NE(sentence.find("longer than 4096 bytes"), std::string::npos) << sentence;
        // Refused text counts towards the longest piece as well, so a refusal cannot hand over an
        // oversized line unnoticed.
        if (longest) *longest = std::max(*longest, shown.size());
      });
  return got;
}

std::vector<std::string> Positions(const std::string& text) {
  std::istringstream in(text);
  return Positions(in);
}

// The limit applies to the whole line, not just its first word: "12" followed by 5000 x is refused
// although the word is short. With 5000 leading blanks the word lies beyond the limit, so the
// refusal has nothing to show. The valid line that follows most of these cases shows that reading
// resumes at the right place.
TEST(PositionLines, LinesLongerThanAnyPositionAreRefusedAndReadPast) {
  const std::string atLimit(MaxPositionLineBytes, '4');
  const std::string overLimit(MaxPositionLineBytes + 1, '4');
  const struct {
    const char* situation;
    std::string input;
    std::vector<std::string> expected;
  } cases[] = {
      {"ordinary lines", "4453\n\n# a comment\n  717 trailing words\n-\n", {"answer:4453", "answer:717", "answer:-"}},
      {"the last line without its end", "4453\n12", {"answer:4453", "answer:12"}},
      {"a line exactly at the limit", atLimit + "\n44\n", {"answer:4096 bytes", "answer:44"}},
      {"one byte over the limit", overLimit + "\n44\n", {"refuse:4444444444444444...", "answer:44"}},
      {"over the limit at the end of the input", "44\n" + overLimit, {"answer:44", "refuse:4444444444444444..."}},
      {"a short word and a long tail", "12 " + std::string(5000, 'x') + "\n3\n", {"refuse:12", "answer:3"}},
      {"a long comment is still a comment", "#" + std::string(5000, 'x') + "\n3\n", {"answer:3"}},
      {"blanks before the limit hide the word", std::string(5000, ' ') + "44\n3\n", {"refuse:", "answer:3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    EXPECT_EQ(Positions(c.input), c.expected);
  }
}

// A line of 64 MB without an end, produced as it is read: the tool reads past it without
// ever holding more than a line's worth of it.
TEST(PositionLines, AnEndlessLineIsReadInBoundedPieces) {
  // Makes the input on demand, so the test itself does not hold 64 MB either.
  class EndlessDigits : public std::streambuf {
   public:
    explicit EndlessDigits(size_t total) : left_(total) {}

   protected:
    // The stream calls this when its current buffer is used up. It serves 64 MB as 1024 chunks of
    // 64 KiB, then the tail once, then end of file.
    int_type underflow() override {
      if (left_ == 0) {
        if (tailServed_) return traits_type::eof();
        tailServed_ = true;
        // The tail's first newline ends the huge line, and its "44" must still be answered as a
        // separate position.
        setg(tail_, tail_, tail_ + 4);
        return traits_type::to_int_type(*gptr());
      }
      const size_t n = std::min(left_, sizeof chunk_);
      std::fill(chunk_, chunk_ + n, '1');
      // Must reach exactly zero, since that is what switches to the tail; n never exceeds left_,
      // so the unsigned count cannot wrap.
      left_ -= n;
      setg(chunk_, chunk_, chunk_ + n);
      return traits_type::to_int_type(*gptr());
    }

   private:
    size_t left_;
    char chunk_[1 << 16];
    char tail_[4] = {'\n', '4', '4', '\n'};
    bool tailServed_ = false;
  } digits(size_t{64} << 20);
  std::istream in(&digits);
  size_t longest = 0;
  EXPECT_EQ(Positions(in, &longest), (std::vector<std::string>{"refuse:1111111111111111...", "answer:44"}));
  // Measures the text passed to the two callbacks, which must stay within one line's limit.
  EXPECT_LE(longest, MaxPositionLineBytes);
}

}  // namespace
