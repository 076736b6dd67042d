// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help_window.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <string>

#include "engine/services/regular_file.h"

#include "window/about_box.h"

namespace {

// The help's pages and pictures are read the program's one way: a FIFO in a page's place
// would freeze the window, so what is no regular file of a page's size shows as missing.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // Qt asks here for the page itself and for whatever the page embeds. A local file is read by
  // ReadSmallRegularFile, whose empty answer means success; any other answer is dropped and an
  // empty QVariant returned, which the browser treats as a missing resource.
  QVariant loadResource(int type, const QUrl& name) override {
    // A relative name counts from the page on show: `board.png` in `/help/index.html` becomes
    // `/help/board.png`.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) return QTextBrowser::loadResource(type, name);
    std::string bytes;
    if (!ReadSmallRegularFile(url.toLocalFile().toStdString(), LargestFile::HelpPage, bytes).empty()) return {};
    return QByteArray::fromStdString(bytes);
  }
};

QToolButton* NavigationButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAutoRaise(true);
  return button;
}

}  // namespace

// Qt::Window makes this an ordinary top-level window instead of a dialog, while `parent` still
// owns it. The browser and buttons are children of the window, so Qt deletes them with it.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent, Qt::Window) {
  setObjectName("HelpWindow");
  resize(760, 620);
  browser_ = new HelpBrowser(this);
  browser_->setObjectName("helpBrowser");
  // Every click comes to FollowLink: the pages' own links stay here, addresses leave.
  browser_->setOpenLinks(false);
  back_ = NavigationButton(this, "helpBack", QStyle::SP_ArrowBack);
  forward_ = NavigationButton(this, "helpForward", QStyle::SP_ArrowForward);
  home_ = NavigationButton(this, "helpHome", QStyle::SP_DirHomeIcon);
  // Nothing has been visited yet. From here on only the browser's backwardAvailable and
  // forwardAvailable signals switch the two buttons, so they follow its history without
  // bookkeeping here.
  back_->setEnabled(false);
  forward_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(home_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(home_, &QToolButton::clicked, browser_, &QTextBrowser::home);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  // The signal comes for moves through the history as well as for links, so the caption follows
  // the page however it was reached. A page without a title gets the fallback in the language of
  // the last ShowPage.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(!title.isEmpty() ? title : german_ ? "Korbalt – Hilfe" : "Korbalt – Help");
  });
}

// The language may differ from call to call, so the tooltips are set here and not in the
// constructor. german_ must be stored before setSource, because the sourceChanged handler reads it
// for the fallback title.
void HelpWindow::ShowPage(const QString& page, bool german) {
  german_ = german;
  back_->setToolTip(german ? "zurück" : "back");
  forward_->setToolTip(german ? "vor" : "forward");
  home_->setToolTip(german ? "Anfang" : "start");
  browser_->clearHistory();
  browser_->setSource(QUrl::fromLocalFile(page));
}

// A link stays in the window only if it resolves to a local file: `rules.html` does, while an
// `https:` or `mailto:` link fails the first test and goes to OpenOrShowAddress.
void HelpWindow::FollowLink(const QUrl& link) {
  if (link.isLocalFile() || link.isRelative()) {
    const QUrl target = browser_->source().resolved(link);
    if (target.isLocalFile()) {
      browser_->setSource(target);
      return;
    }
  }
  OpenOrShowAddress(this, link.toString(), german_);
}

// A replacement must return true once it has dealt with the address; false brings up the message
// box.
bool (*AddressOpener)(const QString& address) = OpenWithSystem;

void OpenOrShowAddress(QWidget* parent, const QString& address, bool german) {
  if (AddressOpener(address)) return;
  QMessageBox box(QMessageBox::Information, "Korbalt",
                  german ? "Es ließ sich kein Programm starten, das diese Adresse öffnet:"
                         : "No program could be started to open this address:",
                  QMessageBox::Ok, parent);
  box.setObjectName("addressMessage");
  box.setInformativeText(address);
  // The address is there to be copied into a browser by hand.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // exec() runs its own event loop and returns when the user closes the box, so the box can live
  // on the stack.
  box.exec();
}
