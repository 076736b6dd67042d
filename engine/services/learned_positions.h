// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user book ("work/userbook/userbook.<n>") and the learned positions
// ("work/learnpos/learnpos.<n>"): files the program fills itself with proven results.
// File n holds positions reached by a move chosen with n discs on the board, as bare 7-byte
// records in the layout of the position databases: PositionCode + V, where V bit 6 set means
// the player who moved into the position wins, and bits 0..5 hold a count (44: a draw).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class BookResultForm { Bracket, Angle };  // "+ [12]" / "+ <12>"

// The stored result of the current Board in file prefix + MoveCount: "[ = ]", "+ [k]" or
// "- [k]" (angle form "< = >", "+ <k>", "- <k>"); empty when nothing is stored, the file is
// missing or no regular file, or MoveCount is below 12. An empty prefix reads the user book.
// Only whole records are read: a torn tail is no record.
std::string ReadBookResult(const std::string& prefix, BookResultForm form);

// Appends one record for `code` to folder + separator + stem + decimal MoveCount, creating
// the folder. Nothing is written below 12 discs, for a count under 10, or when the folder
// cannot be made. The count is stored modulo 64.
// A record lands whole or not at all: a write the disk takes only in part is cut back, and a
// torn tail an earlier failure or another program left is cut before the record is appended,
// so every record stays on its 7-byte boundary. False when the record could not be written;
// the problem listener then hears of it.
bool WriteLearnRecord(const std::string& folder, const std::string& stem, uint64_t code, int32_t count, bool win);

// Told when a learned record could not be written: one line naming the file and the reason.
// Told once, and again only after a write has succeeded in between, so a full disk does not
// repeat itself for every record. Called on the writing thread (the engine's); the console
// tool prints the line, the window shows it in its status bar.
using LearnedFileProblemListener = std::function<void(const std::string& line)>;
void SetLearnedFileProblemListener(LearnedFileProblemListener listener);

// Deletes every file in the user-book and the learned-position folders.
void ClearLearnedFiles();
