// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/search_state.h"

uint32_t SearchPly = 0;
uint32_t DepthLimit = 0;
