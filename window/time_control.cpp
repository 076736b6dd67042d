// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/time_control.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QToolButton>

#include "engine/services/engine_options.h"
#include "engine/services/move_computation.h"

namespace {

// Lays out the time panel and connects it to the TimeFields object, which holds the texts and does
// the arithmetic. Typing, arrow clicks, the unit menu and loaded settings each change fields_
// first and then call Show, which copies the result into the widgets and the engine's options and
// emits timePerMoveChanged when the time differs. The event filter adds what the signals do not
// cover: padding a field when it loses the focus or the arrows are released, and giving the
// keyboard back to the board.
constexpr TimeUnit Units[] = {TimeUnit::Hours, TimeUnit::Minutes, TimeUnit::Seconds};
constexpr int FieldTop = 36;
constexpr int FieldWidth = 24;
constexpr int FieldHeight = 21;
// The seconds field starts at 4 + 2 * 26 = 56 and ends at 80; a gap of 2 gives 82, the same gap
// PlaceSpinner keeps.
constexpr int SpinnerLeft = 82;
constexpr int SpinnerWidth = 17;

}  // namespace

// fields_ is declared before shownTime_ and so is already constructed when its time is read here.
TimeControl::TimeControl(QWidget* parent) : QWidget(parent), shownTime_(fields_.TimePerMove()) {
  setObjectName(QStringLiteral("pnlZeit"));
  setFixedSize(105, 85);

  lblTitle = new QLabel(QStringLiteral("Zeit pro Zug"), this);
  lblTitle->setObjectName(QStringLiteral("lblTimerpermove"));
  QFont underlined = lblTitle->font();
  underlined.setUnderline(true);
  lblTitle->setFont(underlined);
  lblTitle->setGeometry(4, 2, 97, 16);

  // Fields left to right: hours, minutes, seconds; the seconds' right edge is at x 80.
  const struct {
    QLabel** label;
    QLineEdit** edit;
    const char* caption;
    const char* labelName;
    const char* editName;
  } table[] = {{&lblHour, &edtHour, "Std.", "lblHour", "edtHour"},
               {&lblMin, &edtMin, "Min.", "lblMin", "edtMin"},
               {&lblSec, &edtSec, "Sek.", "lblSec", "edtSec"}};
  auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this);
  for (int i = 0; i < 3; ++i) {
    const int left = 4 + i * (FieldWidth + 2);
    QLabel* label = new QLabel(QString::fromLatin1(table[i].caption), this);
    label->setObjectName(QString::fromLatin1(table[i].labelName));
    label->setGeometry(left, 20, FieldWidth + 2, 14);
    QLineEdit* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(table[i].editName));
    edit->setGeometry(left, FieldTop, FieldWidth, FieldHeight);
    edit->setMaxLength(2);
    // Only digits (and the editing keys) reach a field.
    edit->setValidator(digits);
    edit->installEventFilter(this);
    const TimeUnit unit = Units[i];
    // textEdited reports the user's changes but not setText, so Show does not come back here. One
    // edit can alter several fields: 75 typed as seconds at 00:00 becomes 15 and raises the
    // minutes to 01.
    connect(edit, &QLineEdit::textEdited, this, [this, unit](const QString& text) {
      fields_.Edit(unit, text.toStdString());
      Show();
    });
    // Enter ends the typing: the digit keys belong to the board again.
    connect(edit, &QLineEdit::returnPressed, this, &TimeControl::restoreKeyFocus);
    *table[i].label = label;
    *table[i].edit = edit;
  }

  spnSec = new QWidget(this);
  spnSec->setObjectName(QStringLiteral("spnSec"));
  spnSec->setGeometry(SpinnerLeft, FieldTop, SpinnerWidth, FieldHeight);
  spnUp = new QToolButton(spnSec);
  spnDown = new QToolButton(spnSec);
  for (QToolButton* button : {spnUp, spnDown}) {
    // The height of 21 splits into 10 for the upper arrow and 11 for the lower one.
    const bool up = button == spnUp;
    button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    // A held arrow clicks repeatedly, and each click is one step.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The two halves touch without covering each other.
    button->setGeometry(0, up ? 0 : FieldHeight / 2, SpinnerWidth,
                        up ? FieldHeight / 2 : FieldHeight - FieldHeight / 2);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, up] {
      fields_.Step(up ? 1 : -1);
      Show();
    });
  }

  chkNoTime = new QCheckBox(QStringLiteral("unendlich"), this);
  chkNoTime->setObjectName(QStringLiteral("chkNoTime"));
  chkNoTime->setGeometry(4, 62, 97, 17);
  // A click on the box must not take the keyboard from the board.
  chkNoTime->setFocusPolicy(Qt::NoFocus);
  // Also runs when LoadSettings changes the box, which keeps the engine option in line with it.
  connect(chkNoTime, &QCheckBox::toggled, this, [this](bool unlimited) {
    Options.InfiniteTime = unlimited;
    emit noTimeLimitChanged(unlimited);
    emit restoreKeyFocus();
  });

  popTime = new QMenu(this);
  popTime->setObjectName(QStringLiteral("popTime"));
  // The group is exclusive by default, so Show only has to check the current unit and the other
  // two clear themselves.
  auto* units = new QActionGroup(popTime);
  const struct {
    QAction** action;
    const char* caption;
    const char* name;
    TimeUnit unit;
  } menu[] = {{&miSec, "Sekunden", "miSec", TimeUnit::Seconds},
              {&miMin, "Minuten", "miMin", TimeUnit::Minutes},
              {&miHour, "Stunden", "miHour", TimeUnit::Hours}};
  for (const auto& entry : menu) {
    QAction* action = popTime->addAction(QString::fromLatin1(entry.caption));
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setCheckable(true);
    action->setData(static_cast<int>(entry.unit));
    units->addAction(action);
    const TimeUnit unit = entry.unit;
    connect(action, &QAction::triggered, this, [this, unit] { SetSpin(unit); });
    *entry.action = action;
  }
  miSec->setChecked(true);

  // The unit menu opens on the panel, its title, the fields and the spinner.
  for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblTitle), static_cast<QWidget*>(edtHour),
                          static_cast<QWidget*>(edtMin), static_cast<QWidget*>(edtSec), spnSec,
                          static_cast<QWidget*>(spnUp), static_cast<QWidget*>(spnDown)}) {
    // Set on each child as well, since a line edit would otherwise open its own editing menu.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint& at) { popTime->popup(widget->mapToGlobal(at)); });
  }

  Show();
}

bool TimeControl::NoTimeLimit() const { return chkNoTime->isChecked(); }

QLineEdit* TimeControl::Field(TimeUnit unit) const {
  switch (unit) {
    case TimeUnit::Hours:
      return edtHour;
    case TimeUnit::Minutes:
      return edtMin;
    default:
      return edtSec;
  }
}

void TimeControl::Show() {
  for (const TimeUnit unit : Units) {
    QLineEdit* edit = Field(unit);
    const QString text = QString::fromStdString(fields_.Text(unit));
    // setText moves the cursor and drops the selection, so a field that already shows the right
    // text is left alone while the user types in it.
    if (edit->text() != text) {
      const QSignalBlocker quiet(edit);
      edit->setText(text);
    }
    // Starting from the panel's own palette each time removes the highlight from a field the
    // spinner has left.
    QPalette colours = palette();
    if (unit == fields_.SpinUnit()) colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    edit->setPalette(colours);
  }
  // Comes after the loop because setText would clear the selection. The request is handed out
  // once, so later calls do not select the text again.
  if (const auto selected = fields_.TakeSelectAll()) Field(*selected)->setSelection(0, 2);
  for (QAction* action : {miSec, miMin, miHour})
    if (action->data().toInt() == static_cast<int>(fields_.SpinUnit())) action->setChecked(true);
  // The move computation reads the time when it starts.
  Options.TimePerMove = fields_.TimePerMove();
  // Texts can change while the time stays the same, as when "5" is padded to "05"; no signal is
  // sent then. shownTime_ is stored first, so a receiver that leads back into Show does not cause
  // a second signal.
  if (fields_.TimePerMove() != shownTime_) {
    shownTime_ = fields_.TimePerMove();
    emit timePerMoveChanged(shownTime_);
  }
}

void TimeControl::SetSpin(TimeUnit unit) {
  fields_.SetSpin(unit);
  // Attaching moves nothing here, but the spinner's place is right of the seconds field.
  PlaceSpinner();
  Show();
}

// The closing release pads the field: one step down from "10" writes "9", which then becomes "09".
void TimeControl::StepSpinner(int steps) {
  fields_.Step(steps);
  Show();
  spnSecMouseUp();
}

void TimeControl::PlaceSpinner() {
  // Beside the seconds field as it is now: the panel may have grown with the window, and a
  // place in design pixels would put the arrows onto the captions above the fields.
  spnSec->move(edtSec->x() + edtSec->width() + 2, edtSec->y());
}

void TimeControl::LoadSettings(const QString& hours, const QString& minutes, const QString& seconds, bool unlimited) {
  fields_.Load(hours.toStdString(), minutes.toStdString(), seconds.toStdString());
  chkNoTime->setChecked(unlimited);
  Show();
}

void TimeControl::spnSecMouseUp() {
  fields_.SpinnerReleased();
  Show();
  emit restoreKeyFocus();
}

bool TimeControl::eventFilter(QObject* watched, QEvent* event) {
  // The key is not consumed here; it still goes on to the field.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    for (const TimeUnit unit : Units)
      if (watched == Field(unit)) emit restoreKeyFocus();
  } else if (event->type() == QEvent::FocusOut) {
    for (const TimeUnit unit : Units) {
      if (watched == Field(unit)) {
        // Padding may change the text, for example "5" to "05", so the widgets are refreshed right
        // after it.
        fields_.Leave(unit);
        Show();
      }
    }
  } else if (event->type() == QEvent::MouseButtonRelease && (watched == spnUp || watched == spnDown)) {
    // The button steps on the release (its click); the field is padded after that step.
    watched->event(event);
    spnSecMouseUp();
    // The button has already handled this release above; passing it on would deliver it a second
    // time.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
