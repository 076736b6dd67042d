// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli evaluate [MOVES]: the value and text of every column of a position (the
// evaluation of all moves); without MOVES one position per line of the input.
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

// Exit code 0, or 2 when an argument or a position was bad (the others are still answered).
int RunEvaluate(CliContext& context, const std::vector<std::string>& args);
