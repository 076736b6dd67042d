// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work that must never take a core from the engine's own search runs at the lowest
// scheduling priority the system grants: on Linux the idle class, which gets the processor
// only when nothing else wants it; where that is refused, the weakest niceness.
#pragma once

enum class ThreadPriority {
  Idle,       // runs only on cores nothing else wants
  Lowest,     // the weakest priority of the ordinary class
  Unchanged,  // the system refused both
};

// Lowers the calling thread and tells how far.
ThreadPriority LowerToIdlePriority();
