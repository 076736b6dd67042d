// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock-like arithmetic of the time panel: three two-digit fields (hours, minutes,
// seconds), the spinner that steps the field of the chosen unit, and the thinking time per
// move that follows from them. Qt-free, so that the carry and borrow rules can be driven
// directly; the TimeControl widget mirrors these texts into its line edits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The unit menu's tags: "Sekunden" 0, "Minuten" 1, "Stunden" 2.
enum class TimeUnit { Seconds = 0, Minutes = 1, Hours = 2 };

// Thinking time in hundredths of a second; never below this, even for 00:00:00.
constexpr uint32_t MinimumTimePerMove = 20;
constexpr int SpinnerMin = -1;  // one below zero, so that stepping down from 0 can borrow
constexpr int SpinnerMax = 99;

class TimeFields {
 public:
  TimeFields() = default;  // 00:00:10, spinner on the seconds, 1000 hundredths

  const std::string& Text(TimeUnit unit) const { return texts_[Index(unit)]; }
  uint32_t TimePerMove() const { return timePerMove_; }
  TimeUnit SpinUnit() const { return spinUnit_; }
  // The spinner reads its field before every step, so its position is that field's value.
  int SpinnerPosition() const { return Value(spinUnit_); }
  // The field's text changed by typing, deleting or pasting.
  void Edit(TimeUnit unit, const std::string& text);
  // The field lost the focus: pads to two characters.
  void Leave(TimeUnit unit);
  // The spinner's arrows: `steps` up (positive) or down, within -1..99, no wrap-around.
  void Step(int steps);
  // The mouse button was released on the spinner: pads the attached field.
  void SpinnerReleased();
  // Attaches the spinner to another field (the unit menu); all three values stay.
  void SetSpin(TimeUnit unit);
  // Stored texts from the settings, carried like typed ones and padded; afterwards the
  // spinner works on the seconds again.
  void Load(const std::string& hours, const std::string& minutes, const std::string& seconds);

  // A field that was emptied shows "0" with its whole text selected, so that the next digit
  // replaces it. Returns that field once, then forgets it.
  std::optional<TimeUnit> TakeSelectAll();

 private:
  static int Index(TimeUnit unit) { return static_cast<int>(unit); }
  int Value(TimeUnit unit) const;
  void SetText(TimeUnit unit, const std::string& text);  // fires the change handler
  void Changed(TimeUnit unit);
  void HoursChanged();
  void LowerUnitChanged(TimeUnit unit);  // minutes or seconds: borrow from / carry into the next unit
  void SetTime();

  std::string texts_[3] = {"10", "00", "00"};  // by TimeUnit: seconds, minutes, hours
  TimeUnit spinUnit_ = TimeUnit::Seconds;
  uint32_t timePerMove_ = 1000;
  std::optional<TimeUnit> selectAll_;
};
