// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The positions a korbalt-cli command answers: its MOVES word, or without one every line of
// the input (the first word of the line; blank lines and lines starting with "#" skipped).
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Longer than any line a position needs (42 digits and a comment), short enough that a line
// without end cannot fill the memory: a longer line is read past, not kept.
inline constexpr size_t MaxPositionLineBytes = 4096;

// Calls `answer` for each position in order, and `refuse` instead for a line longer than
// MaxPositionLineBytes that is no comment: with the beginning of its first word (cut to a few
// characters and "...") and a sentence saying why. `stop`, when given, is asked before each
// line is read: true ends the reading (the answers can no longer be written).
void ForEachPosition(const std::vector<std::string>& words, std::istream& in,
                     const std::function<void(const std::string& moves)>& answer,
                     const std::function<void(const std::string& shown, const std::string& sentence)>& refuse,
                     const std::function<bool()>& stop = nullptr);

// Whether more of the input is already at hand (read into the stream's buffer, or waiting in
// the pipe or file behind it). The answers are flushed only when it is not: a user who types
// one line at a time sees each answer at once, and a file of positions is not written out
// line by line.
bool MoreInputWaiting(std::istream& in);
