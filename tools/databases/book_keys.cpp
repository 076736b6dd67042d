// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/book_keys.h"

#include "engine/core/position.h"

namespace solver {

// Builds both keys in one pass by XORing one table entry per disc into each, so the order of the
// cells does not matter and an empty board yields InitialHashKey twice.
BookKeys BookKeysOf(const Bitboard& board) {
  BookKeys keys{InitialHashKey, InitialHashKey};
  const uint64_t yellow = board.YellowDiscs();
  for (int c = 0; c < Width; ++c) {
    for (int row = 0; row < Height; ++row) {
      const uint64_t cell = uint64_t{1} << (7 * c + row);
      if (!(board.occupied & cell)) continue;
      const int block = (yellow & cell) ? 0 : 1;
      const int slot = Height - row;  // slots count from the top
      keys.key ^= HashLockTable[block][c][slot - 1];
      // Only the column is reflected (0 becomes 6, 1 becomes 5), so a symmetric board ends with
      // two equal keys.
      keys.mirror ^= HashLockTable[block][Width - 1 - c][slot - 1];
    }
  }
  return keys;
}

}  // namespace solver
