// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli review [MOVES]: where the game was thrown away. For every move of the game,
// the value before it, the value of the move, whether it was a mistake and the columns that
// would have kept the value; without MOVES one game per line of the input.
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

// Exit code 0, or 2 when an argument or a game was bad (the other games are still answered).
int RunReview(CliContext& context, const std::vector<std::string>& args);
