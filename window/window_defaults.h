// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's design size and caption, which the layout and the caption of the
// strength menu are built from.
#pragma once

// Start values the settings store will later read and write.
struct WindowDefaults {
  static constexpr const char* Caption = "Korbalt ";
  static constexpr int ClientWidth = 634;
  static constexpr int ClientHeight = 384;
  static constexpr int StatusBarHeight = 21;
  // Under the board and the panels: who plays whom (beyond the designed client area).
  static constexpr int TurnLineHeight = 20;
};
