// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single random opening ply of "neu mit &3 HZ": yellow's first disc chosen from the
// columns whose outcome the user asked for. The classes are the game-theoretic values of the
// seven first moves for the side then to move (red).
#pragma once

#include <functional>

#include "engine/services/engine_thread.h"

// The outcome bit (RandomWantsWin, RandomWantsLoss or RandomWantsDraw) of yellow's first
// move into `column` (1..7).
int FirstMoveOutcome(int column);

// Draws columns 1..7 as `nextRandom() % 7 + 1` until one lies in a wanted class; 0 when
// `wanted` holds none of the three bits (no column could ever qualify).
int PickSinglePly(int wanted, const std::function<unsigned()>& nextRandom);
