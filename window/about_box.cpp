// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/about_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include "engine/services/paths.h"
#include "korbalt_version.h"
#include "window/help_window.h"

namespace {

// Builds a fixed-size dialog at pixel positions and fills in its texts whenever it is shown. The
// constructor creates empty labels and connects the links; showEvent then runs FormShow, which
// takes the texts for the language in german_. LinkLabel turns a press and release into clicked,
// and the connected lambdas hand the address to OpenOrShowAddress.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The parent owns the panel and deletes it; the geometry is relative to that parent.
QFrame* BevelledPanel(QWidget* parent, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(geometry);
  return panel;
}

// The name becomes the object name only; the text is set separately.
QLabel* Line(QWidget* parent, const char* name, const QRect& geometry, bool wrap = false) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setWordWrap(wrap);
  return label;
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  QFont font = this->font();
  font.setUnderline(true);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  SetColour(Qt::blue);
}

// Changes a copy of the palette and sets it back, since palette() gives read-only access.
void LinkLabel::SetColour(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, colour);
  setPalette(palette);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  SetColour(QColor(128, 0, 0));  // maroon while held
  event->accept();
}

// Qt sends the release to the widget that was pressed even if the pointer has left it, so the
// position is tested: dragging off the link before letting go cancels the click.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  SetColour(Qt::blue);
  if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}

// Shows the wait cursor while the system is asked to open the address, and returns whether that
// request succeeded. The call blocks the window for at least the 300 ms of the sleep, which keeps
// the cursor visible when the request returns at once.
bool OpenWithSystem(const QString& address) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Lets pending events run before the blocking calls below, so handlers of other events may run
  // here.
  QApplication::processEvents();
  const bool opened = QDesktopServices::openUrl(QUrl::fromUserInput(address));
  QThread::msleep(300);
  // Override cursors form a stack, so each set needs exactly one restore.
  QApplication::restoreOverrideCursor();
  return opened;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName("AboutBox");
  setWindowTitle("Info");
  setFixedSize(297, 346);

  QFrame* upper = BevelledPanel(this, QRect(8, 8, 281, 214));
  auto* icon = new QLabel(upper);
  icon->setGeometry(10, 10, 48, 48);
  const QPixmap picture(QString::fromStdString(JoinPath(ProgramFolder, "images/korbalt.png")));
  // A picture that cannot be loaded leaves the label empty and the dialog still works.
  if (!picture.isNull()) icon->setPixmap(picture.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  ProductName = Line(upper, "ProductName", QRect(68, 12, 205, 22));
  QFont bold = ProductName->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  ProductName->setFont(bold);
  ProductName->setText(QString("Korbalt ") + KorbaltVersion);  // FormCreate: the version once
  lblAuthor = Line(upper, "lblAuthor", QRect(68, 38, 205, 16));
  Line(upper, "lblMail", QRect(10, 68, 55, 16))->setText("email:");
  Comments = new LinkLabel(upper);
  Comments->setObjectName("Comments");
  Comments->setGeometry(68, 68, 205, 16);
  Line(upper, "lblWeb", QRect(10, 88, 55, 16))->setText("website");
  Label1 = new LinkLabel(upper);
  Label1->setObjectName("Label1");
  Label1->setGeometry(68, 88, 205, 16);
  lblTHX = Line(upper, "lblTHX", QRect(10, 110, 263, 15));
  Label4 = Line(upper, "Label4", QRect(10, 125, 263, 15));
  lblGraf = Line(upper, "lblGraf", QRect(10, 143, 263, 28), true);
  lblHlp = Line(upper, "lblHlp", QRect(10, 171, 263, 40), true);
  // The thanks are small print: four texts of up to three lines share 100 pixels.
  for (QLabel* thanks : {lblTHX, Label4, lblGraf, lblHlp}) {
    // The size is in pixels, like the label geometry, so the text keeps its proportion to the
    // fixed boxes.
    QFont small = thanks->font();
    small.setPixelSize(11);
    thanks->setFont(small);
    thanks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  QFrame* lower = BevelledPanel(this, QRect(8, 228, 281, 76));
  lblFreewareNotice = Line(lower, "lblFreewareNotice", QRect(10, 6, 263, 34), true);
  lblFreeware = Line(lower, "lblFreeware", QRect(10, 40, 263, 2));
  lblSpende = new LinkLabel(lower);
  lblSpende->setObjectName("lblSpende");
  lblSpende->setGeometry(10, 50, 263, 16);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  // Centred: (297 - 75) / 2 = 111.
  ok->setGeometry(111, 312, 75, 25);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // The lambdas read german_ when clicked, not when connected, so they follow a later change of
  // language.
  connect(Label1, &LinkLabel::clicked, this,
          [this] { OpenOrShowAddress(this, Text(AboutBoxTexts(german_).webAddress), german_); });
  // The label shows mailAddress, but the click opens mailLink.
  connect(Comments, &LinkLabel::clicked, this,
          [this] { OpenOrShowAddress(this, Text(AboutBoxTexts(german_).mailLink), german_); });
  connect(lblSpende, &LinkLabel::clicked, this,
          [this] { OpenOrShowAddress(this, Text(AboutBoxTexts(german_).donationAddress), german_); });
}

void TAboutBox::showEvent(QShowEvent* event) {
  // The texts are set before the base class handles the event, so a change of language since the
  // last showing is picked up.
  FormShow();
  QDialog::showEvent(event);
}

void TAboutBox::FormShow() {
  const AboutTexts t = AboutBoxTexts(german_);
  lblAuthor->setText(Text(t.authorLine));
  Comments->setText(Text(t.mailAddress));
  Label1->setText(Text(t.webAddress));
  lblTHX->setText(Text(t.thanks));
  Label4->setText(Text(t.thankedNames));
  lblGraf->setText(Text(t.graphics));
  lblHlp->setText(Text(t.helpers));
  lblFreewareNotice->setText(Text(t.freewareNotice));
  lblFreeware->setText(Text(t.freeware));
  lblSpende->setText(Text(t.donation));
}
