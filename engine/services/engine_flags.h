// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Flags shared between the window's thread and the engine thread, and the engine settings
// the window hands over between commands.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/search_options.h"

// The memory-ordering rule for every flag here (and the engine's StopSearch): each is a
// single byte written by one thread and read by the other without locks, in relaxed order.
// A flag only ever tells "stop", "hurry" or "busy"; nothing read after it depends on seeing
// it, and a late look costs at most one more check. The one place where two flags must be
// seen in order is ClearStopSearch (below), which says so.
struct EngineFlags {
  std::atomic<uint8_t> MoveNow{0};               // play the best move found so far
  std::atomic<uint8_t> EngineBusy{0};            // a command is computing
  std::atomic<uint8_t> TwoPlayerMode{0};         // two humans share the board
  std::atomic<uint8_t> RandomOpeningRunning{0};  // the random-opening dialog is choosing plies
  std::atomic<uint8_t> WinBlinkRunning{0};       // a won game is blinking on the board
  // Set by the window's StopAndWaitEngine, cleared as the engine thread takes a command: a
  // command that sets StopSearch itself (the random opening's quiet new games) still tells
  // the window's stop by it.
  std::atomic<uint8_t> StopRequested{0};
};

extern EngineFlags Flags;

// Clears StopSearch as a command begins its search, unless the window has asked the command
// to stop since the thread took it: such a stop would otherwise be lost.
void ClearStopSearch();

// How an analysis command hands the engine back: with `reports`, the cursor's last busy turn
// and the controls unlocked; then every run flag cleared for the next command.
void EndCommand(bool reports);
