// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up timing as a whole process: with the environment variable KORBALT_STARTUP_PROBE
// set, the program prints one line on standard output as soon as its window has been shown
// and painted for the first time, and then ends at once without saving anything. A script
// times the process from its launch to that line (bench/startup_bench.py).
#pragma once

class QWidget;

inline constexpr const char* StartupProbeVariable = "KORBALT_STARTUP_PROBE";
inline constexpr const char* StartupProbeLine = "korbalt: window shown";

// Call before window.show(); does nothing unless the variable is set.
void WatchFirstShowing(QWidget& window);
