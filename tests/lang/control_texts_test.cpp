// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/control_texts.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "tests/settings/temp_folder.h"

namespace {

// Checks that language texts reach real Qt widgets and that the language menu lists and ticks its
// entries. MiniWindow builds controls under the object names the language file uses,
// ApplyControlTexts writes the controls loaded by LoadLanguage into them, and the tests read the
// captions and tooltips back. The tests share one QApplication, created on first use, which has to
// exist before any widget.
QApplication& App() {
  static int argc = 1;
  // QApplication keeps references to argc and argv for its whole life, so these are static, not
  // locals.
  static char name[] = "korbalt_lang_tests";
  static char* argv[] = {name, nullptr};
  // Qt reads the platform while constructing the application, so this has to come first; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

template <typename T>
T* Named(QWidget* parent, const char* name) {
  // The parent owns the widget and deletes it, so the returned pointer is only borrowed.
  auto* widget = new T(parent);
  widget->setObjectName(name);
  return widget;
}

// A few controls of each kind the language file names, as the main window builds them.
struct MiniWindow {
  MiniWindow() {
    bar = Named<QMenuBar>(&root, "menu");
    miFile = bar->addMenu("&Datei");
    miFile->setObjectName("miFile");
    miFile->menuAction()->setObjectName("miFile");
    miNormbook = miFile->addAction("wide");
    miNormbook->setObjectName("miNormbook");
    miLoadBook = miFile->addAction("neues &Buch laden");
    miLoadBook->setObjectName("miLoadBook");
    btnNew = Named<QToolButton>(&root, "btnNew");
    lblOnMove = Named<QLabel>(&root, "lblOnMove");
    chkNoTime = Named<QCheckBox>(&root, "chkNoTime");
  }
  // Members initialise in declaration order; placed below root, this would come too late and Qt
  // would abort on the QWidget.
  QApplication& app = App();  // before any widget
  QWidget root;
  QMenuBar* bar;
  QMenu* miFile;
  QAction* miNormbook;
  QAction* miLoadBook;
  QToolButton* btnNew;
  QLabel* lblOnMove;
  QCheckBox* chkNoTime;
};

}  // namespace

TEST(ControlTexts, ShippedLanguagesChangeEveryKindOfControl) {
  MiniWindow w;
  const auto folder = std::filesystem::path(KORBALT_SOURCE_DIR) / "data";
  ApplyControlTexts(&w.root, LoadLanguage(folder, "English").controls);
  EXPECT_EQ(w.miFile->title(), "&File");
  EXPECT_EQ(w.btnNew->toolTip(), "New game");
  EXPECT_EQ(w.lblOnMove->text(), "to move");
  EXPECT_EQ(w.chkNoTime->text(), "infinite");
  // The load entry has no text of its own here: it shows miNormbook's caption plus three dots.
  EXPECT_EQ(w.miLoadBook->text(), "wide...");

  // Applied to the same window, so the German texts must replace the English ones already set.
  ApplyControlTexts(&w.root, LoadLanguage(folder, "Deutsch").controls);
  EXPECT_EQ(w.miFile->title(), "&Datei");
  EXPECT_EQ(w.btnNew->toolTip(), "Neues Spiel");
  EXPECT_EQ(w.lblOnMove->text(), "am Zuge");
  EXPECT_EQ(w.chkNoTime->text(), "unendlich");
}

TEST(ControlTexts, MissingLanguageFileShowsQuestionMarks) {
  MiniWindow w;
  TempFolder empty;
  ApplyControlTexts(&w.root, LoadLanguage(empty.Path(), "Deutsch").controls);
  EXPECT_EQ(w.miFile->title(), "????");
  EXPECT_EQ(w.miNormbook->text(), "????");
  EXPECT_EQ(w.miLoadBook->text(), "????...");
  EXPECT_EQ(w.btnNew->toolTip(), "????");
  EXPECT_EQ(w.lblOnMove->text(), "????");
}

TEST(LanguageMenu, OffersEveryListedLanguageAndChecksTheExactName) {
  App();
  QMenu menu;
  QActionGroup group(&menu);
  EXPECT_EQ(FillLanguageMenu(&menu, &group, {"Deutsch", "English"}, "English"), 2);
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0]->objectName(), "Deutsch");
  EXPECT_FALSE(menu.actions()[0]->isChecked());
  EXPECT_TRUE(menu.actions()[1]->isChecked());

  // A null group is accepted, and "deutsch" does not tick "Deutsch" because the comparison is
  // case-sensitive.
  QMenu other;
  FillLanguageMenu(&other, nullptr, {"Deutsch"}, "deutsch");
  EXPECT_FALSE(other.actions()[0]->isChecked());
}
