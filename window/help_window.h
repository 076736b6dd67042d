// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages in a window of the program: the shipped HTML in Qt's text browser, so that
// help opens where no web browser or URL launcher is installed. Links between the pages stay
// in the window; addresses outside go to the system's viewer, or are shown when none starts.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;
class QToolButton;

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows `page` (an HTML file) with the captions of the language.
  void ShowPage(const QString& page, bool german);

  QTextBrowser* Browser() const { return browser_; }

 private:
  void FollowLink(const QUrl& link);
  QTextBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
  QToolButton* home_;
  bool german_ = true;
};

// Opens an address outside the program with the system's viewer; when none can be started
// (no browser, no URL launcher) a message shows the address so that the user can copy it.
void OpenOrShowAddress(QWidget* parent, const QString& address, bool german);
// What OpenOrShowAddress asks first: OpenWithSystem; the tests put a stand-in here, so that
// they neither start a browser nor depend on one being there.
extern bool (*AddressOpener)(const QString& address);
