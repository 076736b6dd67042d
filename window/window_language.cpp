// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the main window: captions, hints and messages from lang.cfg, and the
// language menu.
#include <QApplication>
#include <QFileInfo>

#include "engine/core/transposition_table.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "engine/services/status_text.h"
#include "lang/control_texts.h"
#include "lang/language_file.h"
#include "window/main_window.h"
#include "window/qt_translations.h"

void Tmainform::LoadLanguage(const std::string& language) {
  const LanguageTexts texts = ::LoadLanguage(ProgramFolder, language);
  for (size_t i = 0; i < texts.setCaptions.size(); ++i) {
    auto* entry = menus.miLayout->findChild<QAction*>(QString("miSet%1").arg(i + 1));
    if (entry == nullptr) {
      QApplication::beep();
      continue;
    }
    entry->setText(ToQString(texts.setCaptions[i]));
  }
  UseQtTranslations(language);
  ApplyControlTexts(this, texts.controls);
  menus.miHashSize->setTitle(ToQString(HashSizeCaption(uint64_t{1} << MainEngine.HashExponent)));  // built or requested
  SetStatusText("");
  SetStatusText2("");
  if (!texts.problem.empty()) ReportFileProblem("_fileunused", LanguageFileName, texts.problem);
  ClearSearchInfo();
  review->List()->ApplyTexts();
  frmRandomMoves->ApplyTexts();
  playerOptions->ApplyTexts();
  // The German page, or the English one for every other language when it is there.
  const bool helpAvailable = texts.german || QFileInfo::exists(QString::fromStdString(HelpPagePath(false)));
  menus.miHelp->setEnabled(helpAvailable);
  tools.btnHelp->setEnabled(helpAvailable);
  GermanTexts = texts.german;
  strength->UpdateCaption();  // a level below the master is named in the language
  if (AboutBox) AboutBox->SetGerman(texts.german);
  if (helpWindow && helpWindow->isVisible()) {
    if (helpAvailable)
      helpWindow->ShowPage(QString::fromStdString(HelpPagePath(GermanTexts)), GermanTexts);
    else
      helpWindow->hide();
  }
}

std::string Tmainform::HelpPagePath(bool german) const {
  return JoinPath(JoinPath(ProgramFolder, "help"), german ? "hilfe.htm" : "help.htm");
}

void Tmainform::ShowHelp() {
  if (!helpWindow) helpWindow = new HelpWindow(this);
  helpWindow->ShowPage(QString::fromStdString(HelpPagePath(GermanTexts)), GermanTexts);
  helpWindow->show();
  helpWindow->raise();
  helpWindow->activateWindow();
}

void Tmainform::FillLanguageMenu() {
  ::FillLanguageMenu(menus.miLang, menus.languages, ListLanguages(ProgramFolder), CurrentLanguage);
  for (QAction* entry : menus.miLang->actions())
    connect(entry, &QAction::triggered, this, [this, entry] { ChooseLanguage(entry); });
}

void Tmainform::ChooseLanguage(QAction* entry) {
  entry->setChecked(true);
  CurrentLanguage = entry->objectName().toStdString();
  LoadLanguage(CurrentLanguage);
}
