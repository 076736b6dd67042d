// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a search value reads to the user: plain numbers for open values, the book word for
// book and database results, and the distance to the end for proven wins and losses.
#pragma once

#include <string>

// |v| <= 700: "v"; 700 < |v| <= 950: "+ (Buch)" / "- (Buch)"; |v| > 950: "+ (1000 - |v|)".
std::string ValueText(int value);

// The value a stored user-book text stands for, from the view of the player who moved into
// the position: "+ [k]" 1000 - k, "- [k]" -(1000 - k), "[ = ]" 0. Angle brackets read the
// same. Anything else is NoValue.
int BookTextValue(const std::string& text);
