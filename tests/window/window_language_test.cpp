// The language of the main window: every control a language key names exists and takes its
// text, the help page follows the language, and so do Qt's own dialogs.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include "lang/control_texts.h"
#include "lang/language_keys.h"
#include "engine/services/message_texts.h"
#include "engine/services/paths.h"
#include "tests/window/window_fixture.h"

namespace {

// The caption or hint of a control of the main window as the language sets it.
QString ShownText(QObject* control, ControlProperty property) {
  if (auto* menu = qobject_cast<QMenu*>(control)) return property == ControlProperty::Caption ? menu->title() : menu->toolTip();
  if (auto* action = qobject_cast<QAction*>(control)) {
    if (property == ControlProperty::Hint) return action->toolTip();
    const QString text = action->text();
    return text.left(text.indexOf('\t'));
  }
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    return property == ControlProperty::Caption ? button->text() : button->toolTip();
  if (auto* label = qobject_cast<QLabel*>(control)) return property == ControlProperty::Caption ? label->text() : label->toolTip();
  return "<not a control>";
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

 private:
  std::string savedFolder_;
};

void WindowLanguageTest::everyControlKeyNamesAControlThatTakesItsText() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  for (const char* language : {"English", "Deutsch"}) {
    w->LoadLanguage(language);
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
    w->LoadLanguage(c.language);
    QVERIFY2(w->menus.miHelp->isEnabled(), c.language);
    QVERIFY2(w->tools.btnHelp->isEnabled(), c.language);
    const QString page = QString::fromStdString(w->HelpPagePath(w->GermanTexts));
    QVERIFY2(page.endsWith(c.page), qPrintable(page));
    QVERIFY2(QFileInfo::exists(page), qPrintable(page));
  }
  // Without an English page the entry stays off in English, as the German one is tied to German.
  ProgramFolder = JoinPath(QCoreApplication::applicationDirPath().toStdString(), "");
  w->LoadLanguage("English");
  QVERIFY(!w->menus.miHelp->isEnabled());
  QVERIFY(!w->tools.btnHelp->isEnabled());
}

void WindowLanguageTest::qtDialogsSpeakTheLanguage() {
  auto w = MakeWindow();
  ProgramFolder = JoinPath(KORBALT_DATA_DIR, "");
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
  w->LoadLanguage("Deutsch");
  if (cancel() == "Cancel") QSKIP("Qt's German translations are not installed (qt6-translations-l10n)");
  QCOMPARE(cancel(), QString("Abbrechen"));
  QVERIFY(lookIn() != "Look in:");
  w->LoadLanguage("English");
  QCOMPARE(cancel(), QString("Cancel"));
  QCOMPARE(lookIn(), QString("Look in:"));
}

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
