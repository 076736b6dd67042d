// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli score [--time S] [--position] [MOVES]: exact scores in the convention of the
// public test sets (positive: the side to move wins, 22 minus the winner's discs at the four;
// 0 a draw). Per column by default, as "MOVES s1 s2 s3 s4 s5 s6 s7" with -1000 for a full
// column; with --position the position's own score, as "MOVES SCORE", the sets' own lines.
// A column or position not finished within --time seconds is "?" (null in JSON).
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

// Exit code 0, or 2 when an argument or a position was bad (the others are still answered).
int RunScore(CliContext& context, const std::vector<std::string>& args);
