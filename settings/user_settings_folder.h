// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user configuration folder that holds the settings when the settings file
// beside the executable cannot be written.
#pragma once

#include <filesystem>

std::filesystem::path DefaultUserSettingsFolder();
