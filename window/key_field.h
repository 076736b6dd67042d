// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// edtFocus: a one-line field outside the visible area that holds the keyboard focus, so the
// typed keys of the key table reach the game wherever the mouse last was.
#pragma once

#include <QLineEdit>

class KeyField : public QLineEdit {
  Q_OBJECT
 public:
  explicit KeyField(QWidget* parent);

 signals:
  void typed(QChar character);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
