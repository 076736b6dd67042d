// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a first start: German systems keep German, every other one gets English
// when the language file has it.
#include <QTest>

#include "window/first_start_language.h"

class FirstStartLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void followsTheSystemsFirstLanguage() {
    const std::vector<std::string> both = {"Deutsch", "English"};
    const std::vector<std::string> germanOnly = {"Deutsch"};
    const struct {
      QStringList system;
      const std::vector<std::string>* available;
      const char* language;
    } cases[] = {
        {{"de-DE", "de"}, &both, "Deutsch"}, {{"de"}, &both, "Deutsch"},
        {{"de-AT"}, &both, "Deutsch"},       {{"de_CH"}, &both, "Deutsch"},
        {{"en-US", "en"}, &both, "English"}, {{"fr-FR", "de-DE"}, &both, "English"},  // the first language decides
        {{"C"}, &both, "English"},           {{}, &both, "English"},
        {{"dea"}, &both, "English"},                                           // not German, only beginning like it
        {{"en-GB"}, &germanOnly, "Deutsch"}, {{"en-GB"}, nullptr, "Deutsch"},  // no language file at all
    };
    const std::vector<std::string> none;
    for (const auto& c : cases)
      QCOMPARE(FirstStartLanguage(c.system, c.available ? *c.available : none), std::string(c.language));
  }
};

QTEST_MAIN(FirstStartLanguageTest)
#include "first_start_language_test.moc"
