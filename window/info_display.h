// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's information rows (Panel4) and the two-field status bar. The engine never
// touches them: its reports arrive on the window's thread and call these operations.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QStatusBar>
#include <array>

class InfoDisplay : public QFrame {
  Q_OBJECT
 public:
  static constexpr int RowCount = 7;
  static constexpr int RowHeight = 18;
  static constexpr int MaxValueLength = 255;

  explicit InfoDisplay(QWidget* parent);

  // Each text is "caption:value"; the caption gets one blank in front.
  void ShowSearchInfo(const std::array<QString, RowCount>& texts);
  void ClearSearchInfo();
  void ShowInfoField(int row, const QString& text);  // rows 1..7; others change nothing
  void SetInfoLayout(bool centred);

  QLabel* Caption(int row) const { return captions_[row - 1]; }
  QLabel* Value(int row) const { return values_[row - 1]; }

 private:
  std::array<QLabel*, RowCount> captions_{};
  std::array<QLabel*, RowCount> values_{};
};

// oStatus: two fields of width 215; field 1 always shows its text after one blank.
// A message too long for field 1 (a failed save in German, a refused file) takes room from
// field 2, which then keeps only what its own text needs, so the message reads in full; field
// 2 is back at its width as soon as field 1's text fits again.
class StatusFields {
 public:
  static constexpr int FieldWidth = 215;
  explicit StatusFields(QStatusBar* bar);

  void SetStatusText(const QString& text);
  void SetStatusText2(const QString& text);
  QString Text1() const { return first_->text(); }
  QString Text2() const { return second_->text(); }

 private:
  static void FitFields(QLabel* first, QLabel* second);

  QLabel* first_;
  QLabel* second_;
};
