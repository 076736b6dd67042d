// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/opening_ply.h"

// Sorts the first-move columns into outcome bits and redraws random columns until one matches the
// wanted mask.
int FirstMoveOutcome(int column) {
  switch (column) {
    case 4:
      return RandomWantsLoss;
    case 3:
    case 5:
      return RandomWantsDraw;
    default:
      return RandomWantsWin;
  }
}

int PickSinglePly(int wanted, const std::function<unsigned()>& nextRandom) {
  if ((wanted & (RandomWantsWin | RandomWantsLoss | RandomWantsDraw)) == 0) return 0;
  for (;;) {
    // A random value of 9 gives column 3, which is returned only if RandomWantsDraw is in the
    // mask.
    const int column = static_cast<int>(nextRandom() % 7) + 1;
    if (FirstMoveOutcome(column) & wanted) return column;
  }
}
