// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two fields of the status bar. Whoever shows them (the window, the console tool)
// installs a sink; without one the texts go nowhere.
#pragma once

#include <string>

struct StatusTextSink {
  void (*first)(const std::string& text) = nullptr;  // shown after one leading blank
  void (*second)(const std::string& text) = nullptr;
};

extern StatusTextSink StatusTexts;

// When set, the calling thread's status texts go here instead of StatusTexts: the engine
// thread sends them to the window as reports.
extern thread_local const StatusTextSink* ThreadStatusTexts;

void SetStatusText(const std::string& text);
void SetStatusText2(const std::string& text);

// Clears the transposition table between status texts "_delhash" and "_hashdel".
void ClearTranspositionTableShown();
