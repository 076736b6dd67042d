// Runs korbalt-cli commands in the test process, with string streams for the console and a
// fresh, empty program folder (no books, no databases) unless the test names another.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "../settings/temp_folder.h"
#include "dispatch.h"
#include "evaluate_command.h"
#include "match_command.h"
#include "move_command.h"
#include "random_command.h"
#include "review_command.h"
#include "score_command.h"
#include "solve_command.h"

struct CliRun {
  int exitCode = 0;
  std::string out, err;
};

inline CliRun RunEngineCli(const std::vector<std::string>& args, const std::string& input = "") {
  static const CliCommand commands[] = {
      {"move", "", "", RunMove},
      {"match", "", "", RunMatch},
      {"evaluate", "", "", RunEvaluate},
      {"solve", "", "", RunSolve},
      {"random", "", "", RunRandom},
      {"score", "", "", RunScore},
      {"review", "", "", RunReview},
  };
  TempFolder programFolder;
  std::istringstream in(input);
  std::ostringstream out, err;
  std::vector<std::string> all = {"--data", programFolder.Path().string(), "--hash", "16"};
  all.insert(all.end(), args.begin(), args.end());
  const int code = RunCli(commands, all, "", in, out, err);
  return {code, out.str(), err.str()};
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}
