// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the analysis commands of korbalt-cli (evaluate, solve) share: their arguments, the
// engine on its thread, and each position set up in turn, or answered as one that cannot be
// analysed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/dispatch.h"

class cKorbalt;
class ConsoleReports;

// Reads the command's MOVES from `args` (no options: `problem` already tells what was wrong
// with those the command took itself), makes the engine and calls `analyse` for every
// position that can be analysed, with the position on the board. A bad game, a game already
// won or a full board is answered with its error instead. Answers the exit code: 0, or 2 when
// an argument or a position was bad.
int AnalyseEachPosition(CliContext& context, const std::string& command, const std::vector<std::string>& args,
                        std::string problem,
                        const std::function<void(cKorbalt& engine, ConsoleReports& reports, const std::string& moves)>& analyse);

// MOVES as the text answers show it: "-" for the empty board.
inline std::string ShownMoves(const std::string& moves) { return moves.empty() ? "-" : moves; }
