// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The perfect-book files: for a position with n discs the file "books/book.<n+1>" holds bare
// 5-byte records, the position's HashKey (4 bytes, little-endian) and one byte with n + 1 in
// bits 3..7 and the best column in bits 0..2. Read directly at each lookup.
#pragma once

// The book column for the current position (0 = none): the first record matching HashKey,
// or MirrorHashKey (then mirrored). A missing file, or a column outside 1..7, is a miss.
int PerfectBookLookup();
