// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (file dialogs, standard buttons, context menus) in the program's language,
// from the translations the system's Qt ships (Debian: qt6-translations-l10n).
#pragma once

#include <QString>
#include <string>

// The locale of a language of lang.cfg ("Deutsch" -> "de"); empty when Qt's own English stays.
QString QtLocaleOfLanguage(const std::string& language);

// Replaces the Qt translation the program installed before with the one of `language`.
// False when there is none for it (Qt then speaks English).
bool UseQtTranslations(const std::string& language);
