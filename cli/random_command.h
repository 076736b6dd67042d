// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-cli random --plies N [--want +-=] [--time S]: a new game from N random plies whose
// position is won (+), lost (-) or drawn (=) for the side then to move, as the position
// databases of the program folder judge it. Without --want any of the three is accepted.
// Without --time it needs a database: the evaluation from a few discs would never end.
#pragma once

#include <string>
#include <vector>

#include "cli/dispatch.h"

// Exit code 0 with an opening, 1 when the time ran out first, 2 for bad arguments or no
// database without --time.
int RunRandom(CliContext& context, const std::vector<std::string>& args);
