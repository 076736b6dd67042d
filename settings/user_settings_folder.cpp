#include "settings/user_settings_folder.h"

#include <QStandardPaths>

std::filesystem::path DefaultUserSettingsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}
