// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's clock for a seeded run (--seed): time counted in positions searched instead of
// milliseconds, so that a search cut by its time per move stops at the same node on every
// machine and in every run, and the same seed plays the same moves.
#pragma once

#include <cstdint>

// Two million positions make a second, about the engine's speed on one core.
inline constexpr uint64_t NodesPerMillisecond = 2000;

// The exact solver's positions are cheaper: about ten million make a second. The master's
// proof counts its share of the time per move in them.
inline constexpr uint64_t SolverNodesPerMillisecond = 10000;

// Milliseconds of the node clock: the positions searched since it was installed (NodeCount,
// added up across its resets) divided by NodesPerMillisecond; it never runs backwards.
int64_t NodeMilliseconds();

// true: the engine's MillisecondClock becomes the node clock, started from zero (NodeCount
// too); false: the steady clock again.
void UseNodeClock(bool on);
