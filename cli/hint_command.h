// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli hint [--time S] [MOVES]: the window's hint on the command line. The column the
// master would play for the side to move, and what the position is worth for that side: won
// or lost with the plies to the four that ends it, drawn, or not proven within the time (then
// the search's value). In a lost position the column is the longest defence.
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

// `args`: the words after "hint". Exit code 0, or 2 when an option or a position was bad
// (the other positions are still answered).
int RunHint(CliContext& context, const std::vector<std::string>& args);

// "won in 7 plies", "won", "drawn", "lost in 12 plies", or "" when the value is not proven.
std::string HintVerdict(int value, bool proven);
