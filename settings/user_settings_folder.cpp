// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/user_settings_folder.h"

#include <QStandardPaths>

std::filesystem::path DefaultUserSettingsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}
