// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the main window: captions, hints and messages from lang.cfg, the language
// menu, and the two windows that speak German or English by themselves, the help window
// and the About box. Both are made at their first showing.
#pragma once

#include <QObject>
#include <string>

class HelpWindow;
class QAction;
class QToolButton;
class QWidget;
class TAboutBox;
struct MainMenus;

// What a new language asks of the window.
class LanguageHost {
 public:
  virtual ~LanguageHost() = default;
  // The window's parts that keep texts of their own take the loaded language's (the search
  // info is cleared, the caption names the strength in it).
  virtual void ApplyLanguageTexts() = 0;
  // A refused language file: see WindowSettings::ReportFileProblem.
  virtual void ReportFileProblem(const char* key, const std::string& name, const std::string& line) = 0;
};

class WindowLanguage : public QObject {
 public:
  // `window` gets the controls' texts and is the parent of the help window and the About box.
  WindowLanguage(LanguageHost& host, QWidget* window, const MainMenus& menus, QToolButton* btnHelp);

  // Puts the texts of `language` on the window; the chosen language stays as it is.
  void Load(const std::string& language);
  // The entries of the language menu, from the files in the program folder; choosing one
  // loads it.
  void FillMenu();
  void Choose(QAction* entry);
  const std::string& Current() const { return current_; }
  void SetCurrent(const std::string& language) { current_ = language; }
  bool German() const { return german_; }  // the About box's and the help page's language

  // "&Inhalt" and the help button: the help page in the help window.
  void ShowHelp();
  std::string HelpPagePath(bool german) const;      // help/hilfe.htm, or help/help.htm in English
  HelpWindow* Help() const { return helpWindow_; }  // null before its first showing
  // "&Info".
  void ShowAboutBox();
  TAboutBox* AboutBox() const { return aboutBox_; }  // null before its first showing

 private:
  LanguageHost& host_;
  QWidget* window_;
  const MainMenus& menus_;
  QToolButton* btnHelp_;
  std::string current_ = "Deutsch";
  bool german_ = false;
  HelpWindow* helpWindow_ = nullptr;
  TAboutBox* aboutBox_ = nullptr;
};
