// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The panels beside the board grow with it: every widget inside keeps its designed place and
// size times the board's growth, and the text grows alike. What each widget had when it was
// first scaled counts as its design, so the panels come back exactly at the factor 1.
#pragma once

class QWidget;

// Scales the widgets inside `panel` and its font by `factor` (1 is the design).
void ScalePanelContents(QWidget* panel, double factor);
