// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutBox, the "Info" dialog: product name and version, thanks, the freeware notice and
// three links (mail, product page, donation page), in German or English.
#pragma once

#include <QDialog>
#include <QLabel>

#include "lang/about_texts.h"

// A blue, underlined label with the hand pointer that turns maroon while it is pressed.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit LinkLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetColour(const QColor& colour);
  bool pressed_ = false;
};

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // The language switch LoadLanguage sets: German exactly when the language is "Deutsch".
  void SetGerman(bool german) { german_ = german; }

  QLabel* ProductName;
  QLabel* lblAuthor;
  LinkLabel* Comments;  // the mail link
  LinkLabel* Label1;    // the product page
  QLabel* lblTHX;
  QLabel* Label4;
  QLabel* lblGraf;
  QLabel* lblHlp;
  QLabel* lblFreewareNotice;
  QLabel* lblFreeware;
  LinkLabel* lblSpende;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  bool german_ = false;
};

// Opens a document or address with the system's viewer, under the hourglass pointer. False
// when no viewer could be started.
bool OpenWithSystem(const QString& address);
