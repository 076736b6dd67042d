// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/key_field.h"

#include <QKeyEvent>

KeyField::KeyField(QWidget* parent) : QLineEdit(parent) {
  setObjectName("edtFocus");
  setGeometry(-20, 0, 10, 20);
}

bool KeyField::event(QEvent* event) {
  // A line edit claims Ctrl+Z, Ctrl+V and others for itself; here they belong to the menus.
  if (event->type() == QEvent::ShortcutOverride) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

void KeyField::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  QLineEdit::keyPressEvent(event);
  // The field only collects keys; keeping it short keeps every key an insertion.
  if (this->text().size() > 16) clear();
  if (text.size() == 1 && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    emit typed(text[0]);
}
