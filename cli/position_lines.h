// The positions a korbalt-cli command answers: its MOVES word, or without one every line of
// the input (the first word of the line; blank lines and lines starting with "#" skipped).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Calls `answer` for each position in order.
void ForEachPosition(const std::vector<std::string>& words, std::istream& in,
                     const std::function<void(const std::string& moves)>& answer);
