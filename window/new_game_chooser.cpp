// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/new_game_chooser.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/services/message_texts.h"

namespace {

// Shows a dialog for choosing the opponent, colour, strength and thinking time of a new game. The
// constructor creates the controls without captions, then ApplyTexts fills in the texts and the
// strength list, and SetChoice marks a default. FollowOpponent enables the fields that matter for
// the marked opponent. The dialog starts no game itself: its caller reads the result with Choice.
QString Text(const char* key) { return QString::fromStdString(MessageText(key)); }

// The position in both tables is the opponent number, which is also the button's index and group
// id. The order must therefore match the constants of NewGameChoice.
constexpr const char* OpponentKeys[NewGameChoice::OpponentCount] = {"_chooserengine", "_choosertwo", "_choosermatch",
                                                                    "_choosernetwork"};
constexpr const char* OpponentNames[NewGameChoice::OpponentCount] = {"rbEngine", "rbTwoPlayers", "rbEngineItself",
                                                                     "rbNetwork"};
// The time panel's fields reach 99:59:59.
constexpr int MostSeconds = 99 * 3600 + 59 * 60 + 59;

}  // namespace

NewGameChooser::NewGameChooser(QWidget* parent) : QDialog(parent) {
  setObjectName("dlgNewGame");
  auto* layout = new QVBoxLayout(this);

  grpOpponent_ = new QGroupBox(this);
  auto* opponents = new QVBoxLayout(grpOpponent_);
  auto* opponentGroup = new QButtonGroup(this);
  for (int i = 0; i < NewGameChoice::OpponentCount; ++i) {
    rbOpponent[i] = new QRadioButton(grpOpponent_);
    rbOpponent[i]->setObjectName(OpponentNames[i]);
    opponentGroup->addButton(rbOpponent[i], i);
    opponents->addWidget(rbOpponent[i]);
    // A switch toggles two buttons and so calls FollowOpponent twice, which does no harm as it
    // works from the current marks. No button may be checked before the controls below exist,
    // because FollowOpponent uses them.
    connect(rbOpponent[i], &QRadioButton::toggled, this, [this] { FollowOpponent(); });
  }
  layout->addWidget(grpOpponent_);

  grpColour_ = new QGroupBox(this);
  auto* colours = new QHBoxLayout(grpColour_);
  // The two colours are exclusive because they share a parent, without a QButtonGroup. Their own
  // group box keeps them independent of the opponent buttons.
  rbYellow = new QRadioButton(grpColour_);
  rbYellow->setObjectName("rbYellow");
  rbRed = new QRadioButton(grpColour_);
  rbRed->setObjectName("rbRed");
  colours->addWidget(rbYellow);
  colours->addWidget(rbRed);
  layout->addWidget(grpColour_);

  auto* engine = new QFormLayout;
  cbStrength = new QComboBox(this);
  cbStrength->setObjectName("cbStrength");
  spnTime = new QSpinBox(this);
  spnTime->setObjectName("spnTime");
  spnTime->setRange(1, MostSeconds);
  lblStrength_ = new QLabel(this);
  lblStrength_->setBuddy(cbStrength);
  lblTime_ = new QLabel(this);
  lblTime_->setBuddy(spnTime);
  engine->addRow(lblStrength_, cbStrength);
  engine->addRow(lblTime_, spnTime);
  layout->addLayout(engine);

  auto* buttons = new QDialogButtonBox(this);
  btnStart = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  btnStart->setObjectName("btnChooserStart");
  btnStart->setDefault(true);
  btnCancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  btnCancel->setObjectName("btnChooserCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The dialog keeps to the size its contents ask for, so it adjusts itself when ApplyTexts brings
  // longer or shorter captions.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The texts come first because they fill the strength list; SetChoice could not select a level
  // in an empty one.
  ApplyTexts({});
  SetChoice({});
}

void NewGameChooser::ApplyTexts(const QStringList& levelNames) {
  setWindowTitle(Text("_choosertitle"));
  grpOpponent_->setTitle(Text("_chooseropponent"));
  for (int i = 0; i < NewGameChoice::OpponentCount; ++i) rbOpponent[i]->setText(Text(OpponentKeys[i]));
  grpColour_->setTitle(Text("_choosercolour"));
  rbYellow->setText(Text("_chooseryellow"));
  rbRed->setText(Text("_chooserred"));
  lblStrength_->setText(Text("_chooserstrength"));
  lblTime_->setText(Text("_choosertime"));
  spnTime->setSuffix(" " + Text("_sec"));
  // Clearing the list loses the selection, so it is remembered and restored below. On the first
  // call there is none, the index is -1, and the fifth level is taken.
  const int level = cbStrength->currentIndex();
  cbStrength->clear();
  // Level names may come with a menu mnemonic, so "&Meister" becomes "Meister". A missing name is
  // replaced by its number, which keeps five items in the list whatever is passed.
  for (int i = 0; i < 5; ++i)
    cbStrength->addItem(i < levelNames.size() ? QString(levelNames[i]).remove('&') : QString::number(i + 1));
  cbStrength->setCurrentIndex(level < 0 ? 4 : level);
  btnStart->setText(Text("_chooserstart"));
  btnCancel->setText(Text("_cancelbutton"));
}

void NewGameChooser::SetChoice(const NewGameChoice& choice) {
  rbOpponent[std::clamp(choice.opponent, 0, NewGameChoice::OpponentCount - 1)]->setChecked(true);
  (choice.playerYellow ? rbYellow : rbRed)->setChecked(true);
  // Values out of range are moved to the nearest valid one: level 0 becomes 1 and selects index 0,
  // level 7 becomes 5 and selects index 4.
  cbStrength->setCurrentIndex(std::clamp(choice.level, 1, 5) - 1);
  spnTime->setValue(std::clamp(choice.seconds, 1, MostSeconds));
  // Checking a button that is already checked emits no toggled signal, so the fields are brought
  // up to date explicitly.
  FollowOpponent();
}

NewGameChoice NewGameChooser::Choice() const {
  NewGameChoice choice;
  for (int i = 0; i < NewGameChoice::OpponentCount; ++i)
    if (rbOpponent[i]->isChecked()) choice.opponent = i;
  // Colour, strength and time are read even while their fields are disabled, so the result carries
  // them for each kind of opponent.
  choice.playerYellow = !rbRed->isChecked();
  choice.level = cbStrength->currentIndex() + 1;
  choice.seconds = spnTime->value();
  return choice;
}

void NewGameChooser::FollowOpponent() {
  const bool engine = rbOpponent[NewGameChoice::Engine]->isChecked();
  const bool engineItself = rbOpponent[NewGameChoice::EngineItself]->isChecked();
  // The colour matters only against the engine, strength and time also when the engine plays
  // itself. With two players or a network game these fields are all disabled but keep their
  // values.
  grpColour_->setEnabled(engine);
  for (QWidget* widget : {static_cast<QWidget*>(cbStrength), static_cast<QWidget*>(spnTime),
                          static_cast<QWidget*>(lblStrength_), static_cast<QWidget*>(lblTime_)})
    widget->setEnabled(engine || engineItself);
}
