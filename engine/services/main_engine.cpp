// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/main_engine.h"

#include "engine/services/database.h"

Engine MainEngine;

// Set in this file, after MainEngine exists: the search asks the position databases from the
// first command on.
[[maybe_unused]] const bool MainEngineProbeInstalled = (MainEngine.SearchDatabaseProbe = ProbePositionDatabase, true);
