// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli solve --win | --loss [MOVES]: the proof search for a forced win of the side to
// move, or for a forced loss whatever it plays; without MOVES one position per input line.
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

// Exit code 0, or 2 when an argument or a position was bad (the others are still answered).
int RunSolve(CliContext& context, const std::vector<std::string>& args);
