// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "New game...": one small dialog with the choices a new player looks for before the first
// disc: the opponent, the player's colour against the engine, the engine's strength and its
// time per move. It opens at the first start and from the file menu; "neues Spiel" stays the
// immediate new game. The dialog only chooses: the window applies the choice through the same
// menu entries and controls the user would use.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

struct NewGameChoice {
  enum Opponent { Engine, TwoPlayers, EngineItself, Network, OpponentCount };
  int opponent = Engine;
  bool playerYellow = true;  // against the engine: yellow opens
  int level = 5;             // 1 beginner .. 5 master
  int seconds = 10;          // time per move
  bool operator==(const NewGameChoice&) const = default;
};

class NewGameChooser : public QDialog {
  Q_OBJECT
 public:
  explicit NewGameChooser(QWidget* parent);

  // The texts of the current language; `levelNames` are the strength menu's five entries.
  void ApplyTexts(const QStringList& levelNames);
  void SetChoice(const NewGameChoice& choice);
  NewGameChoice Choice() const;

  std::array<QRadioButton*, NewGameChoice::OpponentCount> rbOpponent{};
  QRadioButton* rbYellow;
  QRadioButton* rbRed;
  QComboBox* cbStrength;
  QSpinBox* spnTime;
  QPushButton* btnStart;
  QPushButton* btnCancel;

 private:
  void FollowOpponent();  // colour, strength and time only where the engine plays

  QGroupBox* grpOpponent_;
  QGroupBox* grpColour_;
  class QLabel* lblStrength_;
  class QLabel* lblTime_;
};
