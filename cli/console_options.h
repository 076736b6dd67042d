// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What korbalt-cli's engine commands (move, match) share: their own options after the
// command name, and the engine set up from the global options.
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

struct EngineCommandOptions {
  double seconds = 10;  // --time S: time per move
  bool timed = false;   // --time was given
  bool infinite = false;
  int games = 1;                   // --games N (match)
  std::string levels;              // --level A,B (match): the two players' strengths
  std::vector<std::string> words;  // what is not an option: MOVES
};

// Reads the command's own arguments; `allowed` lists the options it takes ("--time",
// "--infinite", "--games"). Answers an empty text or what is wrong.
std::string ParseEngineCommandOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                                      EngineCommandOptions& options);

// Sizes the transposition table, loads the opening book of the program folder (unless the
// book is "none") and sets the time per move. The dispatcher has already set ProgramFolder
// and the book switches.
void PrepareEngine(const CliOptions& global, const EngineCommandOptions& options);
