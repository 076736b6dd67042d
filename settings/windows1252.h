// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text conversion between the Windows-1252 bytes of our INI and language files
// and the UTF-8 strings the program works with.
#pragma once

#include <string>
#include <string_view>

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) pass through as the control characters of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte, and malformed UTF-8, become "?".
std::string Utf8ToWindows1252(std::string_view text);

// UTF-8 text as it was, except that every byte of a malformed, overlong or out-of-range
// sequence becomes "?".
std::string ValidUtf8(std::string_view text);
