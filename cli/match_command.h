// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli match --games N --time S: the engine plays against itself on the real engine
// thread (the engine-against-engine loop) and prints each game's moves and result.
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

// `args`: the words after "match". Exit code 0, or 2 for a bad option.
int RunMatch(CliContext& context, const std::vector<std::string>& args);
