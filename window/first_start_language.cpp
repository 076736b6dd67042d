// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/first_start_language.h"

#include <QLocale>
#include <algorithm>

#include "lang/language_file.h"

// Chooses the language of a first start from the system's preferences and the languages on offer;
// the system is asked only when SystemLanguages is called.
std::function<QStringList()> SystemLanguages = [] { return QLocale::system().uiLanguages(); };

std::string FirstStartLanguage(const QStringList& systemLanguages, const std::vector<std::string>& available) {
  const QString first = systemLanguages.isEmpty() ? QString() : systemLanguages.first().toLower();
  // The separator must follow, so "de-AT" matches but "del" does not. An empty list counts as not
  // German.
  const bool german = first == "de" || first.startsWith("de-") || first.startsWith("de_");
  if (!german && std::find(available.begin(), available.end(), "English") != available.end()) return "English";
  return DefaultLanguage;
}
