// The per-user configuration folder that holds the settings when the settings file
// beside the executable cannot be written.
#pragma once

#include <filesystem>

std::filesystem::path DefaultUserSettingsFolder();
