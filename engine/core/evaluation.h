// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Static evaluation of a quiet position from its odd and even threats.
#pragma once

#include <cstdint>

// The value for FirstPlayer (multiply by the side to move for the negamax value): about
// +300 when the first player's odd-row threats dominate, -300 or -400 when the second
// player's threats do, near 0 otherwise, refined by a count of potential threats.
// Reads the position and SearchPly; changes nothing.
int Evaluate();

// The same inside a search, where the bitboards (position_bits.h) are current and the node
// has the sideways fours of both colours at hand.
int EvaluateBits(uint64_t yellowFours, uint64_t redFours);

// Would a disc of `colour` at (column, slot) make a sideways window of four through it
// holding three discs of that colour and one empty cell?
bool ThreatAt(int column, int slot, int colour);

// ThreatAt for every empty field cell at once, as a bitboard, for the colour whose discs are
// `discs`; `occupied` holds the discs of both colours. Occupied cells may be set too.
uint64_t ThreatCells(uint64_t discs, uint64_t occupied);
