// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks every command makes at the root before it searches: where the side to move wins
// at once, and where the opponent would, so must be blocked (two such columns: the position is
// lost at the opponent's next move). The move computation, the evaluation of every column and
// the win and loss search read them from here.
#pragma once

#include <cstdint>

#include "engine/core/position.h"

struct RootFours {
  uint8_t own = 0;       // bit c: a disc of the side to move in column c completes four
  uint8_t opponent = 0;  // bit c: a disc of the opponent there would

  bool Own(int column) const { return (own >> column) & 1; }
  bool Opponent(int column) const { return (opponent >> column) & 1; }
};

// The fours of `side` (the colour to move) and of its opponent on top of every open column.
RootFours FindRootFours(const Position& position, int side);
