// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own engine: its position is the game on the board, its table the one the
// hash-size menu sizes, and the engine thread's commands search with it. Other engines
// (engine/core/engine.h) can be made beside it, for instance one per thread.
#pragma once

#include "engine/core/engine.h"

extern Engine MainEngine;
