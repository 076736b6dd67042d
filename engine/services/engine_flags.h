// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Flags shared between the window's thread and the engine thread, and the engine settings
// the window hands over between commands.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/search_options.h"

// Written by one thread and read by the other without locks: single bytes, relaxed order.
extern std::atomic<uint8_t> MoveNow;               // play the best move found so far
extern std::atomic<uint8_t> EngineBusy;            // a command is computing
extern std::atomic<uint8_t> TwoPlayerMode;         // two humans share the board
extern std::atomic<uint8_t> RandomOpeningRunning;  // the random-opening dialog is choosing plies
// Set by the window's StopAndWaitEngine, cleared as the engine thread takes a command: a
// command that sets StopSearch itself (the random opening's quiet new games) still tells the
// window's stop by it.
extern std::atomic<uint8_t> StopRequested;

// Clears StopSearch as a command begins its search, unless the window has asked the command
// to stop since the thread took it: such a stop would otherwise be lost.
void ClearStopSearch();

// How an analysis command hands the engine back: with `reports`, the cursor's last busy turn
// and the controls unlocked; then every run flag cleared for the next command.
void EndCommand(bool reports);

// Settings, changed by the window only while the engine is idle.
// (UseBook, the search's own option, is in engine/core/search_options.h.)
extern bool DatabaseCache;  // "Buch"/"cache": the databases may answer through their index
