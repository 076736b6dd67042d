// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// The one translator the program has installed, kept until the next language.
std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

QString QtLocaleOfLanguage(const std::string& language) {
  // The language names are the sections of lang.cfg; English is Qt's own.
  if (language == "Deutsch") return QStringLiteral("de");
  return {};
}

bool UseQtTranslations(const std::string& language) {
  std::unique_ptr<QTranslator>& installed = Installed();
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  const QString locale = QtLocaleOfLanguage(language);
  if (locale.isEmpty()) return false;
  auto translator = std::make_unique<QTranslator>();
  // "qt_<locale>" gathers the modules' files (qtbase_<locale> holds the widgets' texts).
  if (!translator->load("qt_" + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      !translator->load("qtbase_" + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}
