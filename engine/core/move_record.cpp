// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/move_record.h"

#include "engine/core/position.h"

void Position::ClearMoveRecordFrom(int ply) {
  // A negative ply clears everything; 42 or more clears nothing.
  for (int i = ply < 0 ? 0 : ply; i < MaxMoves; ++i) MoveRecord[i] = MoveRecordEntry{};
}

int Position::MoveRecordLength() const {
  // Testing the bound first keeps a full record from reading entry 42.
  int length = 0;
  while (length < MaxMoves && !IsEmptyEntry(MoveRecord[length])) ++length;
  return length;
}
