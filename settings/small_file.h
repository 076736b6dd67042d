// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a small text file of the user's (settings, language texts) without being held up by
// whatever stands in its place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Reads the whole file into `bytes`. Answers "" when it was read or is missing (then `bytes`
// is empty), else why it is not read: not a regular file (a FIFO, a device, a folder: looked
// at, never waited on), larger than maxBytes, or unreadable.
std::string ReadSmallRegularFile(const std::filesystem::path& path, int64_t maxBytes, std::string& bytes);
