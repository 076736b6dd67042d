// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli play: two players at one board in the terminal, over the game record's
// ApplyMove, take back and replay.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/dispatch.h"

// Reads one action per word from `in`: a column 1-7, b (back), f (forward), n (new game),
// q (quit). Prints the board after every action and the game's status texts (a win, a
// draw, a take back); a word it does not understand gets a sentence on `err`.
// Returns 0 at q or the end of the input.
int PlayShell(std::istream& in, std::ostream& out, std::ostream& err);

int RunPlay(CliContext& context, const std::vector<std::string>& args);

// The board as seven columns of text, top row first: Y yellow, R red, . empty.
std::string BoardAsText();
