// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/menus.h"

namespace {

// Builds the main window's menu bar: four builders, one for each top-level menu, fill the pointers
// of a single MainMenus, which BuildMainMenus returns by value. Small helpers create the entries
// and give each one an object name beside its caption. Qt's menus own the actions, submenus and
// groups, so the struct and its copies merely refer to them and stay valid as long as the bar and
// its menus live. Nothing is connected here; some entries carry a data value by which a handler
// can tell them apart.
QAction* AddEntry(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

// The initial mark is set before the caller puts the entry into a group or connects it, so
// building the menus runs no handler. State that depends on a mark has to be read from it
// afterwards.
QAction* AddCheckEntry(QMenu* menu, const char* name, const QString& text, bool checked,
                       const QKeySequence& shortcut = {}) {
  QAction* action = AddEntry(menu, name, text, shortcut);
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

// The menu and its menuAction get the same name, so a lookup by name works for either type. The
// action is the item the parent shows, and it is what must be hidden or disabled to affect the
// whole submenu.
QMenu* AddMenu(QMenu* parent, const char* name, const QString& title) {
  QMenu* menu = parent->addMenu(title);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& title) {
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

void BuildFileMenu(MainMenus& m, QMenuBar* bar) {
  m.miFile = AddMenu(bar, "miFile", "&Datei");
  m.miNew = AddEntry(m.miFile, "miNew", "&neues Spiel", QKeySequence("Ctrl+N"));
  m.miNewChooser =
      AddEntry(m.miFile, "miNewChooser", QString::fromUtf8("neues Spiel &wählen..."), QKeySequence("Ctrl+Shift+N"));
  m.mi3new = AddEntry(m.miFile, "mi3new", "neu mit &3 HZ", QKeySequence("Ctrl+Alt+N"));
  m.miFile->addSeparator();
  m.miLoadBook = AddEntry(m.miFile, "miLoadBook", "neues &Buch laden", QKeySequence("Ctrl+O"));
  m.miFile->addSeparator();
  m.miFastLoad = AddEntry(m.miFile, "miFastLoad", "Schnelladen", QKeySequence(Qt::Key_F3));
  m.miLoadPos = AddEntry(m.miFile, "miLoadPos", "Stellung &laden...", QKeySequence(Qt::Key_F7));
  m.miFastSave = AddEntry(m.miFile, "miFastSave", "Schnellspeichern", QKeySequence(Qt::Key_F2));
  m.miSavePos = AddEntry(m.miFile, "miSavePos", "Stellung &speichern...", QKeySequence(Qt::Key_F8));
  m.miFile->addSeparator();
  m.miExit = AddEntry(m.miFile, "miExit", "b&eenden", QKeySequence("Ctrl+E"));
}

void BuildOptionsMenu(MainMenus& m, QMenuBar* bar) {
  m.miOptions = AddMenu(bar, "miOptions", "&Optionen");

  m.miOpponent = AddMenu(m.miOptions, "miOpponent", "&Gegner");
  // These five check entries join no QActionGroup, so Qt would let several carry a mark at once.
  // Whoever changes the mode has to clear the old mark as well as set the new one.
  m.miSpRe = AddCheckEntry(m.miOpponent, "miSpRe", "&Spieler - Rechner", true);
  m.miReSp = AddCheckEntry(m.miOpponent, "miReSp", "&Rechner - Spieler", false);
  m.miSpSp = AddCheckEntry(m.miOpponent, "miSpSp", "S&pieler - Spieler", false);
  m.miReRe = AddCheckEntry(m.miOpponent, "miReRe", "R&echner - Rechner", false);
  m.miOpponent->addSeparator();
  m.miNetz = AddCheckEntry(m.miOpponent, "miNetz", "&Netzwerk", false);

  m.miHashSize = AddMenu(m.miOptions, "miHashSize", "&Hashgröße = 7167 kB");
  // The submenu starts out hidden through its menuAction, the item that the options menu displays.
  m.miHashSize->menuAction()->setVisible(false);
  m.hashSizes = new QActionGroup(m.miHashSize);
  const char* const sizes[] = {"0,5", "1", "2", "4", "8", "16", "32", "64", "128", "256", "512", "1024"};
  // The data is the index into sizes, and the size doubles with each step from half a megabyte:
  // index 0 is 0,5, index 3 is 4 and index 11 is 1024. The entries share one object name, so the
  // data is what tells them apart. The bound 12 must follow the length of the array. None is
  // checked here.
  for (int i = 0; i < 12; ++i) {
    QAction* size = AddCheckEntry(m.miHashSize, "miHash", QString("%1 MByte").arg(sizes[i]), false);
    size->setData(i);
    m.hashSizes->addAction(size);
  }

  m.miBook = AddMenu(m.miOptions, "miBook", "&Buch");
  m.books = new QActionGroup(m.miBook);
  m.miNoBook = AddCheckEntry(m.miBook, "miNoBook", "kein", false);
  m.miNormbook = AddCheckEntry(m.miBook, "miNormbook", "wide", false);
  m.miPerfectbook = AddCheckEntry(m.miBook, "miPerfectbook", "perfect", true);
  // The group makes the three books exclusive, with "perfect" marked at the start. miUserbook
  // stays outside it, so it can be on or off together with whichever of them is chosen.
  for (QAction* book : {m.miNoBook, m.miNormbook, m.miPerfectbook}) m.books->addAction(book);
  m.miBook->addSeparator();
  m.miUserbook = AddCheckEntry(m.miBook, "miUserbook", "userbook", true);

  m.miLang = AddMenu(m.miOptions, "miLang", "S&prache");
  // The group is created empty, because the languages are not listed here. An entry added later
  // has to join both the menu and this group to take part in the exclusive choice.
  m.languages = new QActionGroup(m.miLang);

  m.miLayout = AddMenu(m.miOptions, "miLayout", "&Oberfläche");
  m.miShowMove = AddCheckEntry(m.miLayout, "miShowMove", "zeige letzten Zug", true, QKeySequence(Qt::Key_F9));
  m.miBackground = AddCheckEntry(m.miLayout, "miBackground", "Hintergrundbedienung", false, QKeySequence(Qt::Key_F11));
  m.miTrenn = AddCheckEntry(m.miLayout, "miTrenn", "&Trennzeichen", false);
  m.miAnimation = AddCheckEntry(m.miLayout, "miAnimation", "fallende &Steine", true);
  m.miSound = AddCheckEntry(m.miLayout, "miSound", QString::fromUtf8("&Klänge"), false);
  m.miLayout->addSeparator();
  // Created after the separator, so that picture sets appended to this menu later stand below it,
  // apart from the check entries above.
  m.pictureSets = new QActionGroup(m.miLayout);

  m.miStrength = AddMenu(m.miOptions, "miStrength", "Spiels&tärke");
  m.strengths = new QActionGroup(m.miStrength);
  const char* const levels[] = {"&Anfänger", "&Gelegenheitsspieler", "&Vereinsspieler", "&Experte", "&Meister"};
  // Level numbers run from 1 while the array runs from 0: i = 0 gives miLevel1 with data 1, and i
  // = 4 gives miLevel5 with data 5, the one checked at the start. Code that reads the data must
  // subtract 1 before it indexes miLevels.
  for (int i = 0; i < 5; ++i) {
    const QByteArray name = "miLevel" + QByteArray::number(i + 1);
    m.miLevels[i] = AddCheckEntry(m.miStrength, name.constData(), QString::fromUtf8(levels[i]), i == 4);
    m.miLevels[i]->setData(i + 1);
    m.strengths->addAction(m.miLevels[i]);
  }

  m.miAutosave = AddCheckEntry(m.miOptions, "miAutosave", "&Autosave", false);
  m.miOptions->addSeparator();
  m.miSaveSettings = AddEntry(m.miOptions, "miSaveSettings", "Einstellungen &speichern");
  m.miSaveOnExit = AddCheckEntry(m.miOptions, "miSaveOnExit", "beim &Beenden speichern", false);
}

void BuildGameMenu(MainMenus& m, QMenuBar* bar) {
  m.miGegner = AddMenu(bar, "miGegner", "&Spiel");
  m.miFirst = AddEntry(m.miGegner, "miFirst", "&erster Zug", QKeySequence("Ctrl+F"));
  // The data gives a direction: -1 here and 1 on miLast, while the single steps between them carry
  // none.
  m.miFirst->setData(-1);
  m.miBack = AddEntry(m.miGegner, "miBack", "Zug &zurück", QKeySequence("Ctrl+B"));
  m.miFor = AddEntry(m.miGegner, "miFor", "Zug &vor", QKeySequence("Ctrl+V"));
  m.miLast = AddEntry(m.miGegner, "miLast", "&letzter Zug", QKeySequence("Ctrl+L"));
  m.miLast->setData(1);
  m.miGegner->addSeparator();
  m.miZiehen = AddEntry(m.miGegner, "miZiehen", "&ziehen", QKeySequence("Ctrl+Z"));
  // Text after the tab appears in the shortcut column but registers no shortcut. The H shown here
  // therefore works only where the window itself handles the typed key.
  m.miHint = AddEntry(m.miGegner, "miHint", "&Tipp\tH");
  m.miGiveUp = AddEntry(m.miGegner, "miGiveUp", "&Aufgeben");
  m.miStatistics = AddEntry(m.miGegner, "miStatistics", "Stat&istik...");
  m.miGegner->addSeparator();
  m.miLook = AddMenu(m.miGegner, "miLook", "&spieltheoretischen Wert ermitteln");
  m.miWin = AddEntry(m.miLook, "miWin", "suche &Gewinn");
  // 1 looks for a win and 0, on miLose, for a loss. A handler has to read the value itself, since
  // an entry without data also converts to 0.
  m.miWin->setData(1);
  m.miLose = AddEntry(m.miLook, "miLose", "suche &Verlust");
  m.miLose->setData(0);
  m.miTheoretic = AddEntry(m.miLook, "miTheoretic", "&alle Züge bewerten", QKeySequence(Qt::Key_F12));
  m.miReview = AddEntry(m.miLook, "miReview", "&Partie analysieren");
  m.miLook->addSeparator();
  m.miLiveBoard = AddCheckEntry(m.miLook, "miLiveBoard", "Analyse&brett", false);
  m.miLiveScores = AddCheckEntry(m.miLook, "miLiveScores", "e&xakte Punktzahlen", false);
  m.miGegner->addSeparator();
  // F12 belongs to "&alle Züge bewerten", which comes first in menu order; this entry only
  // shows the key, so the two never compete for it.
  m.miDelHash = AddEntry(m.miGegner, "miDelHash", "&Hashtabelle löschen\tF12");
}

void BuildHelpMenu(MainMenus& m, QMenuBar* bar) {
  m.miHilfe = AddMenu(bar, "miHilfe", "&Hilfe");
  m.miHelp = AddEntry(m.miHilfe, "miHelp", "&Inhalt", QKeySequence(Qt::Key_F1));
  m.miKorbaltWebsite = AddEntry(m.miHilfe, "miKorbaltWebsite", "&Korbalt Webseite");
  m.miHilfe->addSeparator();
  m.miInfo = AddEntry(m.miHilfe, "miInfo", "In&fo", QKeySequence("Ctrl+I"));
}

}  // namespace

// The order of the four calls is the order of the menus in the bar from left to right. It also
// puts the value search with its F12 shortcut into the finished bar before the help menu.
MainMenus BuildMainMenus(QMenuBar* bar) {
  MainMenus menus;
  BuildFileMenu(menus, bar);
  BuildOptionsMenu(menus, bar);
  BuildGameMenu(menus, bar);
  BuildHelpMenu(menus, bar);
  return menus;
}
