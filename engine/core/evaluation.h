// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Static evaluation of a quiet position from its odd and even threats.
#pragma once

#include <cstdint>

// Engine::Evaluate, Engine::EvaluateBits and Engine::ThreatAt (engine.h) judge the
// engine's position; this is the part that needs no position.

// ThreatAt for every empty field cell at once, as a bitboard, for the colour whose discs are
// `discs`; `occupied` holds the discs of both colours. Occupied cells may be set too.
uint64_t ThreatCells(uint64_t discs, uint64_t occupied);
