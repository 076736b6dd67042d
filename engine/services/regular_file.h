// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program and korbalt-cli open a data file or a file of the user's (pictures,
// saved games, the quick save and the autosave, help pages, sounds, books, position
// databases, learned files, settings, language texts): without waiting on whatever stands in
// its place. A FIFO without a writer would hold an ordinary open for good, and a device or
// a file of gigabytes would hold the read; each kind of file has a size it cannot exceed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The largest file of each kind, with room to spare over any real one.
namespace LargestFile {
inline constexpr int64_t Settings = int64_t{1} << 20;      // korbalt.INI, the per-user file
inline constexpr int64_t Language = int64_t{1} << 20;      // lang.cfg
inline constexpr int64_t Picture = int64_t{64} << 20;      // a bitmap of a picture set
inline constexpr int64_t SavedGame = int64_t{1} << 20;     // a ".4gp" file, the quick save
inline constexpr int64_t Autosave = int64_t{64} << 20;     // one line per game, for years
inline constexpr int64_t HelpPage = int64_t{16} << 20;     // a page of the help, or a picture in it
inline constexpr int64_t Sound = int64_t{64} << 20;        // a WAV file
inline constexpr int64_t OpeningBook = int64_t{64} << 20;  // book.sbk
inline constexpr int64_t PerfectBook = int64_t{64} << 20;  // book.1 .. book.7
inline constexpr int64_t LearnedFile = int64_t{1} << 30;   // work/userbook, work/learnpos: they grow
inline constexpr int64_t Database = int64_t{256} << 20;    // books/book.8, .10, .12 (their size is known)
}  // namespace LargestFile

// Opens `path` with `flags` (O_RDONLY, or O_WRONLY | O_CREAT | O_APPEND for a file that is
// written) and O_NONBLOCK, and keeps it open only when it is a regular file of at most
// `maxBytes`. Returns the descriptor (then blocking again, for an ordinary read), or -1 with
// why in `why` ("" when the file is missing and not to be created). `size` gets its size.
int OpenRegularFile(const std::filesystem::path& path, int flags, int64_t maxBytes, std::string& why,
                    int64_t* size = nullptr);

// Reads the whole file into `bytes`. Answers "" when it was read or is missing (then `bytes`
// is empty), else why it is not read: not a regular file (a FIFO, a device, a folder: looked
// at, never waited on), larger than maxBytes, or unreadable.
std::string ReadSmallRegularFile(const std::filesystem::path& path, int64_t maxBytes, std::string& bytes);

// For a file that another library opens by its name (a sound): "" when `path` is a regular
// file of at most `maxBytes`, else why not ("missing" when it is not there).
std::string CheckRegularFile(const std::filesystem::path& path, int64_t maxBytes);
