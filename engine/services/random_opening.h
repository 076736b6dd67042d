// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "neu mit 3 HZ": a new game from a few random plies whose position has the wanted value
// for the side then to move. The plies are tried on the shared position, judged by the
// evaluation of all moves with the position databases, and the accepted ones are played on
// the window's board through ReportMove.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/services/engine_options.h"

// Plays count + 1 random plies (never in column 7, never completing four) until the
// evaluation of the position meets `wanted` (RandomWants* bits: a win, a loss or a draw for
// the side to move), then replays them as a normal game. Without an acceptable outcome it
// tries until the window stops the engine; it then leaves a quiet new game. Returns the
// accepted opening's value (its best column's), or nothing when stopped. `options` as the
// command was started with (the user book, a fixed seed).
std::optional<int> RandomOpening(int32_t count, int32_t wanted, const EngineOptions& options);

// The acceptance rule for an evaluation's best column value.
bool MeetsWanted(int value, int32_t wanted);
