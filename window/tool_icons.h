// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar's icons, drawn by the program so that each shows its button's action.
#pragma once

#include <QIcon>

enum class ToolIcon {
  NewGame,
  NewRandom,
  Load,
  Save,
  Back,
  Forward,
  ComputeMove,
  Cancel,
  EvaluateAll,
  AllWins,
  TwoPlayers,
  Network,
  Help,
  Exit,
  Hint
};

QIcon DrawToolIcon(ToolIcon icon);
