// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_language.h"

#include <QApplication>
#include <QFileInfo>
#include <QToolButton>

#include "engine/core/transposition_table.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "engine/services/status_text.h"
#include "lang/control_texts.h"
#include "lang/language_file.h"
#include "window/about_box.h"
#include "window/help_window.h"
#include "window/menus.h"
#include "window/qt_translations.h"

// Switches the window's texts to another language while the program runs. A click in the language
// menu goes through Choose, which records the name and calls Load; Load spreads the texts over
// menus, controls and the host. It also keeps german_, from which the help window and the About
// box take their language when they are first made. The host and the menus are held by reference
// and must outlive this object.
WindowLanguage::WindowLanguage(LanguageHost& host, QWidget* window, const MainMenus& menus, QToolButton* btnHelp)
    : host_(host), window_(window), menus_(menus), btnHelp_(btnHelp) {}

void WindowLanguage::Load(const std::string& language) {
  const LanguageTexts texts = ::LoadLanguage(ProgramFolder, language);
  for (size_t i = 0; i < texts.setCaptions.size(); ++i) {
    // Captions count from 0 and object names from 1, so setCaptions[0] goes to miSet1.
    // BuildSetMenu creates these entries and must have run before; a caption without an entry only
    // beeps and is skipped.
    auto* entry = menus_.miLayout->findChild<QAction*>(QString("miSet%1").arg(i + 1));
    if (entry == nullptr) {
      QApplication::beep();
      continue;
    }
    entry->setText(ToQString(texts.setCaptions[i]));
  }
  UseQtTranslations(language);
  ApplyControlTexts(window_, texts.controls);
  // The 64-bit one keeps the shift valid for exponents of 32 and more; an exponent of 20 gives
  // 1048576.
  menus_.miHashSize->setTitle(
      ToQString(HashSizeCaption(uint64_t{1} << MainEngine.HashExponent)));  // built or requested
  SetStatusText("");
  SetStatusText2("");
  // A problem does not stop the load: the texts that came back are already applied when it is
  // reported.
  if (!texts.problem.empty()) host_.ReportFileProblem("_fileunused", LanguageFileName, texts.problem);
  // The German page, or the English one for every other language when it is there.
  const bool helpAvailable = texts.german || QFileInfo::exists(QString::fromStdString(HelpPagePath(false)));
  menus_.miHelp->setEnabled(helpAvailable);
  btnHelp_->setEnabled(helpAvailable);
  // Set before the host is called, so that German() already answers for the new language there.
  german_ = texts.german;
  host_.ApplyLanguageTexts();
  if (aboutBox_) aboutBox_->SetGerman(texts.german);
  // A hidden help window is left alone, because ShowHelp picks the page afresh at each showing.
  if (helpWindow_ && helpWindow_->isVisible()) {
    if (helpAvailable)
      helpWindow_->ShowPage(QString::fromStdString(HelpPagePath(german_)), german_);
    else
      helpWindow_->hide();
  }
}

std::string WindowLanguage::HelpPagePath(bool german) const {
  return JoinPath(JoinPath(ProgramFolder, "help"), german ? "hilfe.htm" : "help.htm");
}

void WindowLanguage::ShowHelp() {
  if (!helpWindow_) helpWindow_ = new HelpWindow(window_);
  helpWindow_->ShowPage(QString::fromStdString(HelpPagePath(german_)), german_);
  helpWindow_->show();
  helpWindow_->raise();
  helpWindow_->activateWindow();
}

void WindowLanguage::ShowAboutBox() {
  if (!aboutBox_) {
    // Made when first asked for: it decodes and scales a picture nobody may ever look at.
    aboutBox_ = new TAboutBox(window_);
    aboutBox_->SetGerman(german_);
  }
  aboutBox_->setModal(false);
  aboutBox_->show();
  aboutBox_->raise();
}

void WindowLanguage::FillMenu() {
  ::FillLanguageMenu(menus_.miLang, menus_.languages, ListLanguages(ProgramFolder), current_);
  for (QAction* entry : menus_.miLang->actions())
    connect(entry, &QAction::triggered, this, [this, entry] { Choose(entry); });
}

void WindowLanguage::Choose(QAction* entry) {
  entry->setChecked(true);
  // The object name, not the visible caption, is the language's name. It is stored before Load, so
  // Current() is up to date during the host's calls.
  current_ = entry->objectName().toStdString();
  Load(current_);
}
