// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's tree search (Engine::NodeSearch, Engine::ThreatSearch in engine.h): a negamax
// alpha-beta node with principal-variation re-searches, table probes (including child
// probes), a threat pre-scan, a one-ply extension, database probes at 8, 10 and 12 discs,
// and a horizon search that plays out immediate wins and forced blocks before it trusts the
// static evaluation.
//
// Both work in place on their engine's position and search state: every disc placed is
// taken back before they return, and SearchPly, DepthLimit and EndgameExtensions are left as
// found on every exit. StopSearch makes every node return 0 at once.
#pragma once

#include "engine/core/engine.h"
