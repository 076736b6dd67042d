// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time panel pnlZeit: thinking time per move as hours, minutes and seconds, an up-down
// spinner working on the field of the unit chosen in the popup menu, and "unendlich". The
// carry and borrow rules live in TimeFields; this widget shows them.
#pragma once

#include <QWidget>
#include <cstdint>

#include "window/time_fields.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

class TimeControl : public QWidget {
  Q_OBJECT

 public:
  explicit TimeControl(QWidget* parent = nullptr);

  uint32_t TimePerMove() const { return fields_.TimePerMove(); }
  bool NoTimeLimit() const;
  const TimeFields& Fields() const { return fields_; }

  // The section "Zeit" of the settings: the three texts and "unendlich"; afterwards the
  // spinner works on the seconds.
  void LoadSettings(const QString& hours, const QString& minutes, const QString& seconds, bool unlimited);

  // The unit menu: seconds, minutes or hours.
  void SetSpin(TimeUnit unit);
  // Steps the spinner as its arrows do, followed by the release of the mouse button.
  void StepSpinner(int steps);
  // At the window's first activation: the spinner sits right of the seconds field.
  void PlaceSpinner();

  QLabel* lblTitle;
  QLabel* lblHour;
  QLabel* lblMin;
  QLabel* lblSec;
  QLineEdit* edtHour;
  QLineEdit* edtMin;
  QLineEdit* edtSec;
  QWidget* spnSec;
  QToolButton* spnUp;
  QToolButton* spnDown;
  QCheckBox* chkNoTime;
  QMenu* popTime;
  QAction* miSec;
  QAction* miMin;
  QAction* miHour;

 signals:
  void timePerMoveChanged(quint32 hundredths);
  void noTimeLimitChanged(bool unlimited);
  // The spinner is done with the mouse: the keys go back to the board's key field.
  void restoreKeyFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* Field(TimeUnit unit) const;
  void Show();  // mirrors the fields' texts, selection, highlight and time into the widgets
  void spnSecMouseUp();

  TimeFields fields_;
  uint32_t shownTime_;
};
