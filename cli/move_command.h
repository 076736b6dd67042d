// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli move [--time S | --infinite] [MOVES]: the engine's move in a position, with
// its value, depth, nodes and time; without MOVES one position per line of the input.
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

// `args`: the words after "move". Exit code 0, or 2 when an option or a position was bad
// (the other positions are still answered).
int RunMove(CliContext& context, const std::vector<std::string>& args);
