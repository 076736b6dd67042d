// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs korbalt-cli commands in the test process, with string streams for the console and a
// fresh, empty program folder (no books, no databases) unless the test names another.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/dispatch.h"
#include "cli/evaluate_command.h"
#include "cli/hint_command.h"
#include "cli/match_command.h"
#include "cli/move_command.h"
#include "cli/random_command.h"
#include "cli/review_command.h"
#include "cli/score_command.h"
#include "cli/solve_command.h"
#include "tests/settings/temp_folder.h"

struct CliRun {
  int exitCode = 0;
  std::string out, err;
};

// Runs the tool on `programFolder` reading `in`; `errIsTerminal` makes it treat standard error
// as a terminal.
inline CliRun RunEngineCliOn(const TempFolder& programFolder, const std::vector<std::string>& args, std::istream& in,
                             bool errIsTerminal = false) {
  static const CliCommand commands[] = {
      {"move", "", "", RunMove},     {"match", "", "", RunMatch},   {"evaluate", "", "", RunEvaluate},
      {"solve", "", "", RunSolve},   {"random", "", "", RunRandom}, {"score", "", "", RunScore},
      {"review", "", "", RunReview}, {"hint", "", "", RunHint},
  };
  std::ostringstream out, err;
  std::vector<std::string> all = {"--data", programFolder.Path().string(), "--hash", "16"};
  all.insert(all.end(), args.begin(), args.end());
  const int code = RunCli(commands, all, "", in, out, err, errIsTerminal);
  return {code, out.str(), err.str()};
}

inline CliRun RunEngineCliIn(const TempFolder& programFolder, const std::vector<std::string>& args,
                             const std::string& input = "", bool errIsTerminal = false) {
  std::istringstream in(input);
  return RunEngineCliOn(programFolder, args, in, errIsTerminal);
}

inline CliRun RunEngineCli(const std::vector<std::string>& args, const std::string& input = "") {
  TempFolder programFolder;
  return RunEngineCliIn(programFolder, args, input);
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// As RunEngineCli, with the shipped books and position databases (data/books of the source)
// in the program folder; what the engine learns goes to the folder's own work/.
inline CliRun RunEngineCliWithBooks(const std::vector<std::string>& args, const std::string& input = "") {
  TempFolder programFolder;
  std::filesystem::create_directory_symlink(std::filesystem::path(KORBALT_SOURCE_DIR) / "data" / "books",
                                            programFolder.Path() / "books");
  return RunEngineCliIn(programFolder, args, input);
}
