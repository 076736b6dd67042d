// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/book_settings.h"

bool UsePerfectBook = true;
bool UseUserBook = true;
int32_t LearnThreshold = DefaultLearnThreshold;
