// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MOVES argument of korbalt-cli: the game from the empty board as column digits 1 to 7;
// "-" or "" is the empty board.
#pragma once

#include <string>
#include <string_view>

// Plays the game into the shared position through the game record, as the window would.
// Answers an empty text, or a sentence saying why the game cannot be played: a character
// that is not a column 1 to 7, a move into a full column, a move after four in a row.
// After an error the position is the empty board.
std::string SetUpPosition(std::string_view moves);

// The digits of MOVES ("-" gives "").
std::string_view MovesDigits(std::string_view moves);
