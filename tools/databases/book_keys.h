// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The 32-bit HashKey (and the key of the mirror image) under which the program's perfect
// book and opening book store a position, from the engine's own key tables.
#pragma once

#include <cstdint>

#include "engine/solver/bitboard.h"

namespace solver {

struct BookKeys {
  uint32_t key;
  uint32_t mirror;
};

BookKeys BookKeysOf(const Bitboard& board);

}  // namespace solver
