// The user book ("work/userbook/userbook.<n>") and the learned positions
// ("work/learnpos/learnpos.<n>"): files the program fills itself with proven results.
// File n holds positions reached by a move chosen with n discs on the board, as bare 7-byte
// records in the layout of the position databases: PositionCode + V, where V bit 6 set means
// the player who moved into the position wins, and bits 0..5 hold a count (44: a draw).
#pragma once

#include <cstdint>
#include <string>

enum class BookResultForm { Bracket, Angle };  // "+ [12]" / "+ <12>"

// The stored result of the current Board in file prefix + MoveCount: "[ = ]", "+ [k]" or
// "- [k]" (angle form "< = >", "+ <k>", "- <k>"); empty when nothing is stored, the file is
// missing or MoveCount is below 12. An empty prefix reads the user book.
std::string ReadBookResult(const std::string& prefix, BookResultForm form);

// Appends one record for `code` to folder + separator + stem + decimal MoveCount, creating
// the folder. Nothing is written below 12 discs, for a count under 10, or when the folder
// cannot be made. The count is stored modulo 64.
void WriteLearnRecord(const std::string& folder, const std::string& stem, uint64_t code,
                      int32_t count, bool win);

// Deletes every file in the user-book and the learned-position folders.
void ClearLearnedFiles();
