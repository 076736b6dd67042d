// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the main window: every control a language key names exists and takes its
// text, the help page follows the language, and so do Qt's own dialogs.
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <set>

#include "engine/services/engine_clock.h"
#include "engine/services/game_review.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "lang/about_texts.h"
#include "lang/control_texts.h"
#include "lang/language_keys.h"
#include "tests/window/window_fixture.h"
#include "window/help_window.h"

namespace {

// The caption or hint of a control of the main window as the language sets it.
QString ShownText(QObject* control, ControlProperty property) {
  if (auto* menu = qobject_cast<QMenu*>(control))
    return property == ControlProperty::Caption ? menu->title() : menu->toolTip();
  if (auto* action = qobject_cast<QAction*>(control)) {
    if (property == ControlProperty::Hint) return action->toolTip();
    const QString text = action->text();
    return text.left(text.indexOf('\t'));
  }
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    return property == ControlProperty::Caption ? button->text() : button->toolTip();
  if (auto* label = qobject_cast<QLabel*>(control))
    return property == ControlProperty::Caption ? label->text() : label->toolTip();
  return "<not a control>";
}

// A text as a control shows it, without access keys, shortcut column and trailing dots.
QString Plain(QString text) {
  text = text.left(text.indexOf('\t'));
  text.remove('&');
  while (text.endsWith('.')) text.chop(1);
  return text.trimmed();
}

// Every text of the German section that English words differently: none of them may show
// in English.
std::set<QString> GermanOnlyTexts() {
  const std::string folder = JoinPath(KORBALT_DATA_DIR, "");
  std::vector<QString> controls[2];
  std::vector<QString> messages[2];
  int index = 0;
  for (const char* language : {"Deutsch", "English"}) {
    for (const ControlText& t : LoadLanguage(folder, language).controls) controls[index].push_back(ToQString(t.text));
    for (const std::string_view key : MessageKeys) messages[index].push_back(ToQString(MessageText(std::string(key))));
    ++index;
  }
  std::set<QString> german;
  for (const auto* texts : {controls, messages})
    for (size_t i = 0; i < texts[0].size(); ++i)
      if (Plain(texts[0][i]) != Plain(texts[1][i]) && !Plain(texts[0][i]).isEmpty()) german.insert(Plain(texts[0][i]));
  return german;
}

// Every text the window and its dialogs show: captions, hints, titles, list and table texts.
std::vector<std::pair<QString, QString>> ShownTexts(QWidget* root) {
  std::vector<std::pair<QString, QString>> shown;  // (where, text)
  const auto add = [&shown](const QObject* object, const QString& text) {
    if (!text.isEmpty()) shown.push_back({object->objectName(), text});
  };
  for (const QAction* action : root->findChildren<QAction*>()) {
    add(action, action->text());
    if (action->toolTip() != action->text().remove('&')) add(action, action->toolTip());
  }
  for (const QWidget* widget : root->findChildren<QWidget*>()) {
    add(widget, widget->toolTip());
    if (widget->isWindow()) add(widget, widget->windowTitle());
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) add(button, button->text());
    if (auto* label = qobject_cast<const QLabel*>(widget)) add(label, label->text());
    if (auto* menu = qobject_cast<const QMenu*>(widget)) add(menu, menu->title());
    if (auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
      for (int c = 0; c < tree->columnCount(); ++c) add(tree, tree->headerItem()->text(c));
      for (int r = 0; r < tree->topLevelItemCount(); ++r)
        for (int c = 0; c < tree->columnCount(); ++c) add(tree, tree->topLevelItem(r)->text(c));
    }
    if (auto* table = qobject_cast<const QTableWidget*>(widget)) {
      for (int c = 0; c < table->columnCount(); ++c) add(table, table->horizontalHeaderItem(c)->text());
      for (int r = 0; r < table->rowCount(); ++r) add(table, table->verticalHeaderItem(r)->text());
    }
  }
  return shown;
}

// The title and, for a file dialog, the filters of the next modal dialog, which is then closed.
struct DialogTexts {
  QString title;
  QStringList filters;
};
DialogTexts TextsOfNextDialog(const std::function<void()>& open) {
  DialogTexts texts;
  QTimer::singleShot(100, [&texts] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      texts.title = dialog->windowTitle();
      if (auto* files = qobject_cast<QFileDialog*>(dialog)) texts.filters = files->nameFilters();
      if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    }
  });
  open();
  return texts;
}
QString TitleOfNextDialog(const std::function<void()>& open) { return TextsOfNextDialog(open).title; }

// The menu entries a user reads in the help: every entry of the menu bar, without the lists
// the program fills from its files (languages, picture sets) and the hash sizes, which are
// numbers.
std::vector<QAction*> HelpedMenuEntries(Tmainform& w) {
  std::vector<QAction*> entries;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    if (menu == w.menus.miLang || menu == w.menus.miHashSize) return;
    for (QAction* entry : menu->actions()) {
      if (entry->isSeparator() || entry->actionGroup() == w.menus.pictureSets) continue;
      if (entry->menu()) walk(entry->menu());
      entries.push_back(entry);
    }
  };
  for (QAction* top : w.menuBar()->actions())
    if (top->menu()) walk(top->menu());
  return entries;
}

// A review of the game 4, 4 with a mistake on the second move.
GameReview ReviewOfTwoMoves() {
  GameReview review;
  review.moves = "44";
  review.positions = {0, 0, 0};
  ReviewedMove first{1, 4, 0, 0};
  ReviewedMove second{2, 4, 0, -1, true, true, 0b1};
  review.plies = {first, second};
  return review;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { savedFolder_ = ProgramFolder; }
  void cleanup() {
    ProgramFolder = savedFolder_;
    LoadDefaultMessageTexts();
  }
  void everyControlKeyNamesAControlThatTakesItsText();
  void helpPageFollowsTheLanguage();
  void qtDialogsSpeakTheLanguage();
  void englishLeavesNoGermanTextAnywhere();
  void helpPagesNameEveryMenuEntry();
  void websiteFollowsTheLanguage();
  void listsSpeakTheNewLanguageAndShowTheirTextsWhole();

 private:
  std::string savedFolder_;
};

void WindowLanguageTest::everyControlKeyNamesAControlThatTakesItsText() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  for (const char* language : {"English", "Deutsch"}) {
    w->language->Load(language);
    const LanguageTexts texts = LoadLanguage(ProgramFolder, language);
    for (const ControlText& t : texts.controls) {
      const QString name = QString::fromStdString(t.control);
      QObject* control = w->findChild<QObject*>(name);
      QVERIFY2(control != nullptr, qPrintable(name));
      QVERIFY2(t.text != MissingText, qPrintable(QString(language) + " lacks " + name));
      QCOMPARE(ShownText(control, t.property), ToQString(t.text));
    }
  }
}

void WindowLanguageTest::helpPageFollowsTheLanguage() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  const struct {
    const char* language;
    const char* page;
  } cases[] = {{"English", "help/help.htm"}, {"Deutsch", "help/hilfe.htm"}, {"English", "help/help.htm"}};
  for (const auto& c : cases) {
    w->language->Load(c.language);
    QVERIFY2(w->menus.miHelp->isEnabled(), c.language);
    QVERIFY2(w->tools.btnHelp->isEnabled(), c.language);
    const QString page = QString::fromStdString(w->language->HelpPagePath(w->language->German()));
    QVERIFY2(page.endsWith(c.page), qPrintable(page));
    QVERIFY2(QFileInfo::exists(page), qPrintable(page));
  }
  // Without an English page the entry stays off in English, as the German one is tied to German.
  ProgramFolder = JoinPath(QCoreApplication::applicationDirPath().toStdString(), "");
  w->language->Load("English");
  QVERIFY(!w->menus.miHelp->isEnabled());
  QVERIFY(!w->tools.btnHelp->isEnabled());
}

void WindowLanguageTest::qtDialogsSpeakTheLanguage() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
  w->language->Load("Deutsch");
  if (cancel() == "Cancel") QSKIP("Qt's German translations are not installed (qt6-translations-l10n)");
  QCOMPARE(cancel(), QString("Abbrechen"));
  QVERIFY(lookIn() != "Look in:");
  w->language->Load("English");
  QCOMPARE(cancel(), QString("Cancel"));
  QCOMPARE(lookIn(), QString("Look in:"));
}

// Every control, dialog title and list text in English: menus, buttons, hints, the review
// list, the random-opening dialog, the statistics dialog and the file dialogs.
void WindowLanguageTest::englishLeavesNoGermanTextAnywhere() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  const std::set<QString> german = GermanOnlyTexts();
  QVERIFY(german.count("Stellung laden") && german.count("Abbrechen") && german.count("Gelb"));
  w->language->Load("Deutsch");
  w->review->ShowReview(ReviewOfTwoMoves());
  w->language->Load("English");
  w->playerOptions->ShowStatistics();
  const QString randomTitle = TitleOfNextDialog([&w] { w->NewGameWithRandomOpening(); });
  const DialogTexts load = TextsOfNextDialog([&w] { w->positionFiles->LoadWithDialog(); });
  const DialogTexts save = TextsOfNextDialog([&w] { w->positionFiles->SaveWithDialog(); });
  QCOMPARE(randomTitle, QString("New with 3 random moves"));
  QCOMPARE(load.title, QString("Load position"));
  QCOMPARE(save.title, QString("Save position"));
  QCOMPARE(load.filters, QStringList({"Positions (*.4gp)", "All files (*)"}));
  QCOMPARE(save.filters, QStringList({"Positions (*.4gp)"}));
  QCOMPARE(w->frmRandomMoves->btnCancel->text(), QString("Cancel"));
  QCOMPARE(w->tools.btnNewX->toolTip(), QString("New game with random moves"));
  // The information panel's numbers as the engine's report writes them: a decimal point.
  std::array<QString, InfoDisplay::RowCount> rows;
  rows[4] = ToQString(MessageText("_Time") + ":" + TimeText(12345));
  w->info->ShowSearchInfo(rows);
  QCOMPARE(w->info->findChild<QLabel*>("pnlTime2")->text(), QString("12.3 s "));
  auto shown = ShownTexts(w.get());
  for (const QString& filter : load.filters + save.filters) shown.push_back({"file dialog", filter});
  QVERIFY(shown.size() > 100);
  for (const auto& [where, text] : shown) {
    QVERIFY2(!text.contains("????"), qPrintable(where + ": " + text));
    QVERIFY2(!german.count(Plain(text)), qPrintable(where + " shows German: " + text));
    // A German word inside a longer text: the filters' names, the popup's units.
    for (const char* word : {"Dateien", "Positionen", "Sekunden", "Minuten", "Stunden"})
      QVERIFY2(!text.contains(word), qPrintable(where + " shows German: " + text));
    if (where.startsWith("pnl") && where.endsWith('2')) QVERIFY2(!text.contains(','), qPrintable(where + ": " + text));
  }
  // German again: the two random-opening buttons say different things.
  w->language->Load("Deutsch");
  QVERIFY(w->tools.btnNewX->toolTip() != w->tools.btnNew->toolTip());
  QCOMPARE(w->frmRandomMoves->btnCancel->text(), QString("Abbrechen"));
  QCOMPARE(TextsOfNextDialog([&w] { w->positionFiles->LoadWithDialog(); }).filters,
           QStringList({"4Zozazir-Positionen (*.4gp)", "alle Dateien (*)"}));
  QCOMPARE(w->pnlZeit->miSec->text(), QString("Sekunden"));
  QCOMPARE(ToQString(TimeText(12345)), QString("12,3 s "));
}

// Every menu entry is explained in the help page of its language: its caption, as the menu
// shows it, stands in the page's text.
void WindowLanguageTest::helpPagesNameEveryMenuEntry() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  for (const char* language : {"Deutsch", "English"}) {
    w->language->Load(language);
    QFile page(QString::fromStdString(w->language->HelpPagePath(w->language->German())));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    const QString text = document.toPlainText().simplified();
    const std::vector<QAction*> entries = HelpedMenuEntries(*w);
    QVERIFY(entries.size() > 40);
    for (QAction* entry : entries) {
      // The hash-size menu names its size after "=".
      const QString caption =
          Plain(entry->menu() ? entry->menu()->title() : entry->text()).section('=', 0, 0).trimmed();
      QVERIFY2(text.contains(caption, Qt::CaseInsensitive),
               qPrintable(QString(language) + " help lacks \"" + caption + "\" (" + entry->objectName() + ")"));
    }
  }
}

// "Korbalt Webseite" opens the product page of the language.
void WindowLanguageTest::websiteFollowsTheLanguage() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  static QString opened;
  const auto savedOpener = AddressOpener;
  AddressOpener = [](const QString& address) {
    opened = address;
    return true;
  };
  for (const char* language : {"English", "Deutsch"}) {
    w->language->Load(language);
    w->menus.miKorbaltWebsite->trigger();
    QCOMPARE(opened, QString::fromStdString(ProductPage(language == std::string("English") ? "en" : "de")));
  }
  AddressOpener = savedOpener;
}

// A list filled in one language shows the next one's words after a switch, and no column
// cuts its title or a colour's name.
void WindowLanguageTest::listsSpeakTheNewLanguageAndShowTheirTextsWhole() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  const struct {
    const char* language;
    const char* first;
    const char* second;
    const char* moveTitle;
  } cases[] = {
      {"Deutsch", "Gelb", "Rot", "Zug"}, {"English", "Yellow", "Red", "Move"}, {"Deutsch", "Gelb", "Rot", "Zug"}};
  w->language->Load("Deutsch");
  w->review->ShowReview(ReviewOfTwoMoves());
  const QTreeWidget* rows = w->review->List()->rows();
  for (const auto& c : cases) {
    w->language->Load(c.language);
    QCOMPARE(rows->topLevelItemCount(), 2);
    QCOMPARE(rows->topLevelItem(0)->text(ReviewList::Colour), QString(c.first));
    QCOMPARE(rows->topLevelItem(1)->text(ReviewList::Colour), QString(c.second));
    QCOMPARE(rows->headerItem()->text(ReviewList::Number), QString(c.moveTitle));
    const QFontMetrics cells(rows->font());
    const QFontMetrics header(rows->header()->font());
    // The last column takes what is left of the list's width.
    int left = w->review->List()->width() - 4 - 2 * rows->frameWidth();
    for (int column = 0; column < ReviewList::ColumnCount - 1; ++column) left -= rows->columnWidth(column);
    QVERIFY2(left > header.horizontalAdvance(rows->headerItem()->text(ReviewList::ColumnCount - 1)) + 6, c.language);
    for (int column = 0; column < ReviewList::ColumnCount - 1; ++column) {
      const QString title = rows->headerItem()->text(column);
      QVERIFY2(rows->columnWidth(column) > header.horizontalAdvance(title) + 6, qPrintable(title));
      for (int row = 0; row < 2; ++row) {
        const QString text = rows->topLevelItem(row)->text(column);
        QVERIFY2(rows->columnWidth(column) > cells.horizontalAdvance(text) + 6, qPrintable(text));
      }
    }
  }
}

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
