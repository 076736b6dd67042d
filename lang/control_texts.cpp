// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/control_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

// Carries UTF-8 language texts over to Qt objects. ApplyControlTexts finds the objects by name and
// hands each match to ApplyText, which chooses the setter by the object's actual type;
// FillLanguageMenu builds the entries of the language choice. Both convert through ToQString,
// which passes the length along, so a zero byte inside a text does not end it.
QString ToQString(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

namespace {

void ApplyText(QObject* object, ControlProperty property, const QString& text) {
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    if (property == ControlProperty::Caption)
      menu->setTitle(text);
    else
      menu->setToolTip(text);
  } else if (auto* action = qobject_cast<QAction*>(object)) {
    // A shortcut shown after a tab ("\tF12") belongs to the entry, not to the language.
    const qsizetype tab = action->text().indexOf('\t');
    // mid(tab) includes the tab itself: old text "Neu\tF12" and new text "New" give "New\tF12".
    if (property == ControlProperty::Caption)
      action->setText(tab < 0 ? text : text + action->text().mid(tab));
    else
      action->setToolTip(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    if (property == ControlProperty::Caption)
      button->setText(text);
    else
      button->setToolTip(text);
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    if (property == ControlProperty::Caption)
      label->setText(text);
    else
      label->setToolTip(text);
  }
}

}  // namespace

void ApplyControlTexts(QObject* root, const std::vector<ControlText>& texts) {
  for (const ControlText& t : texts) {
    const QString name = ToQString(t.control);
    const QString text = ToQString(t.text);
    // findChildren searches all levels below root but not root itself, hence this separate test.
    // Objects that share a name all get the text.
    if (root->objectName() == name) ApplyText(root, t.property, text);
    for (QObject* object : root->findChildren<QObject*>(name)) ApplyText(object, t.property, text);
  }
}

int FillLanguageMenu(QMenu* menu, QActionGroup* group, const std::vector<std::string>& languages,
                     const std::string& current) {
  for (const std::string& language : languages) {
    QAction* entry = menu->addAction(ToQString(language));
    entry->setObjectName(ToQString(language));
    entry->setCheckable(true);
    // If no language equals current, no entry is checked.
    entry->setChecked(language == current);
    if (group != nullptr) group->addAction(entry);
  }
  return static_cast<int>(languages.size());
}
