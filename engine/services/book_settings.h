// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The book settings of the engine ("&Buch" under "&Optionen"). The window sets them while
// the engine is idle; UseBook itself ("kein" off, "wide" and "perfect" on) sits with the
// engine flags.
#pragma once

#include <cstdint>

// "perfect" checked: the move computation consults the perfect-book files first.
extern bool UsePerfectBook;
// "userbook" checked: the move computation takes the learned positions and the user book
// for its root moves.
extern bool UseUserBook;
// "lernwert": a result proven with more than this many thousand positions is learned.
extern int32_t LearnThreshold;
constexpr int32_t DefaultLearnThreshold = 150;
