// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/position_lines.h"

#include "cli/console_language.h"

#include <istream>
#include <limits>

namespace {

// Hands positions to a command one by one, taken from its arguments or from the first word of each
// input line. The loop reads every line into one fixed buffer, cuts out the word and passes it to
// answer, or to refuse when the line did not fit. Memory use therefore stays bounded whatever the
// input holds.
constexpr size_t ShownBytes = 16;

std::string FirstWord(const std::string& line) {
  // With \r among the blanks, a file with Windows line ends gives the same words.
  constexpr const char* Blanks = " \t\r\v\f";
  const size_t start = line.find_first_not_of(Blanks);
  if (start == std::string::npos) return "";
  const size_t end = line.find_first_of(Blanks, start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

void ForEachPosition(const std::vector<std::string>& words, std::istream& in,
                     const std::function<void(const std::string& moves)>& answer,
                     const std::function<void(const std::string& shown, const std::string& sentence)>& refuse,
                     const std::function<bool()>& stop) {
  if (!words.empty()) {
    answer(words.front());
    return;
  }
  std::string buffer(MaxPositionLineBytes + 1, '\0');
  for (;;) {
    if (stop && stop()) return;
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // gcount includes the extracted '\n': "445\n" counts 4 and stores 3. A last line ended by the
    // end of the input has none to subtract.
    const size_t stored = static_cast<size_t>(in.gcount()) - (in.fail() || in.eof() ? 0 : 1);  // without the '\n'
    // A line of exactly 4096 bytes still fits; getline fails on a full buffer only when another
    // byte comes before the '\n'.
    const bool overlong = in.fail() && !in.eof() && stored == MaxPositionLineBytes;
    if (in.fail() && !overlong) return;  // the end of the input (or an input error)
    const std::string line(buffer.data(), stored);
    // clear() has to come first, as ignore() extracts nothing while the fail bit is set.
    if (overlong) {
      // The rest of the line is skipped as it comes; only the kept beginning names it.
      in.clear();
      in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    const std::string first = FirstWord(line);
    if (first.starts_with('#')) continue;
    if (overlong) {
      const std::string shown = first.size() > ShownBytes ? first.substr(0, ShownBytes) + "..." : first;
      refuse(shown,
             Say("the line is longer than {} bytes, longer than any position", {std::to_string(MaxPositionLineBytes)}));
      continue;
    }
    if (!first.empty()) answer(first);
    if (in.eof()) return;
  }
}

// in_avail gives 0 or -1 when no bytes are known to be waiting, and both count as no.
bool MoreInputWaiting(std::istream& in) { return in.good() && in.rdbuf()->in_avail() > 0; }
