// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/engine_flags.h"

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/reports.h"

EngineFlags Flags;

void ClearStopSearch() {
  // Sequentially consistent, against StopAndWaitEngine's stores in the opposite order: either
  // this load sees the request, or the window's StopSearch comes after the clear.
  MainEngine.StopSearch.store(0, std::memory_order_seq_cst);
  if (Flags.StopRequested.load(std::memory_order_seq_cst)) MainEngine.StopSearch.store(1, std::memory_order_seq_cst);
}

void EndCommand(bool reports) {
  if (reports) {
    ReportBusyCursor();
    ReportUnlockControls();
    ReportIdleCursor();
  }
  MainEngine.StopSearch = 0;
  Flags.EngineBusy = 0;
  Flags.MoveNow = 0;
}
