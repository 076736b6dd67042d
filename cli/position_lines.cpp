#include "cli/position_lines.h"

#include <istream>
#include <sstream>

void ForEachPosition(const std::vector<std::string>& words, std::istream& in,
                     const std::function<void(const std::string& moves)>& answer) {
  if (!words.empty()) {
    answer(words.front());
    return;
  }
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string first;
    if (!(fields >> first) || first.starts_with('#')) continue;
    answer(first);
  }
}
