// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a first start, before any is stored: the system's, as far as the language
// file offers it. German systems keep the program's German default.
#pragma once

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

// "Deutsch" when the first of the system's languages is German ("de", "de-AT", "de_DE"),
// otherwise "English" when the language file lists it, otherwise "Deutsch".
std::string FirstStartLanguage(const QStringList& systemLanguages, const std::vector<std::string>& available);

// The system's languages, most preferred first (QLocale's user-interface languages); the
// window tests replace it to start as on a machine of their choosing.
extern std::function<QStringList()> SystemLanguages;
