// The language of the main window: captions, hints and messages from lang.cfg, and the
// language menu.
#include <QApplication>

#include "control_texts.h"
#include "language_file.h"
#include "main_window.h"
#include "paths.h"
#include "status_text.h"
#include "transposition_table.h"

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
  ApplyControlTexts(this, texts.controls);
  menus.miHashSize->setTitle(ToQString(HashSizeCaption(uint64_t{1} << HashExponent)));  // built or requested
  SetStatusText("");
  SetStatusText2("");
  ClearSearchInfo();
  review->ApplyTexts();
  menus.miHelp->setEnabled(texts.german);
  tools.btnHelp->setEnabled(texts.german);
  GermanTexts = texts.german;
  if (AboutBox) AboutBox->SetGerman(texts.german);
}

void Tmainform::miHelpClick() {
  OpenWithSystem(QString::fromStdString(ProgramFolder + "help/hilfe.htm"));
}

void Tmainform::FillLanguageMenu() {
  ::FillLanguageMenu(menus.miLang, menus.languages, ListLanguages(ProgramFolder), CurrentLanguage);
  for (QAction* entry : menus.miLang->actions())
    connect(entry, &QAction::triggered, this, [this, entry] { miSpracheOnClick(entry); });
}

void Tmainform::miSpracheOnClick(QAction* entry) {
  entry->setChecked(true);
  CurrentLanguage = entry->objectName().toStdString();
  LoadLanguage(CurrentLanguage);
}
