// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the search is told from outside: whether it may ask the position databases, and how.
// The engine's services install the probe; the search knows nothing of the files behind it.
#pragma once

#include <cstdint>

// Answers for a position of 8, 10 or 12 discs (index 0, 1, 2) given its code and mirror
// code: +-850 or 0 as the databases store it, NoValue when no database can answer.
using DatabaseProbe = int (*)(int index, uint64_t code, uint64_t mirrorCode);

struct SearchOptions {
  // Changed by the window only while the engine is idle: the search probes the position
  // databases at 8, 10 and 12 discs.
  bool UseBook = true;
  // Null until the database readers install theirs: then the search finds no database.
  DatabaseProbe SearchDatabaseProbe = nullptr;
};
