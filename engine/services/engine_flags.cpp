// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/engine_flags.h"

#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/reports.h"

std::atomic<uint8_t> MoveNow{0};
std::atomic<uint8_t> EngineBusy{0};
std::atomic<uint8_t> TwoPlayerMode{0};
std::atomic<uint8_t> RandomOpeningRunning{0};
std::atomic<uint8_t> StopRequested{0};

bool DatabaseCache = true;

void ClearStopSearch() {
  // Sequentially consistent, against StopAndWaitEngine's stores in the opposite order: either
  // this load sees the request, or the window's StopSearch comes after the clear.
  MainEngine.StopSearch.store(0, std::memory_order_seq_cst);
  if (StopRequested.load(std::memory_order_seq_cst)) MainEngine.StopSearch.store(1, std::memory_order_seq_cst);
}

void EndCommand(bool reports) {
  if (reports) {
    ReportBusyCursor();
    ReportUnlockControls();
    ReportIdleCursor();
  }
  MainEngine.StopSearch = 0;
  EngineBusy = 0;
  MoveNow = 0;
}
