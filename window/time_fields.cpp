// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/time_fields.h"

#include <algorithm>
#include <charconv>

namespace {

TimeUnit NextHigher(TimeUnit unit) { return unit == TimeUnit::Seconds ? TimeUnit::Minutes : TimeUnit::Hours; }

bool IsZeroText(const std::string& text) { return text == "00" || text == "0"; }

}  // namespace

int TimeFields::Value(TimeUnit unit) const {
  // The fields take only digits by hand; the spinner may write "-1". Anything else (pasted
  // text) reads as 0 rather than failing.
  const std::string& text = texts_[Index(unit)];
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

void TimeFields::SetText(TimeUnit unit, const std::string& text) {
  // Like a line edit, only a real change fires the change handler; every rule below
  // writes a value that the second pass finds valid, so the recursion ends.
  if (texts_[Index(unit)] == text) return;
  texts_[Index(unit)] = text;
  Changed(unit);
}

void TimeFields::Edit(TimeUnit unit, const std::string& text) { SetText(unit, text); }

void TimeFields::Changed(TimeUnit unit) {
  if (unit == TimeUnit::Hours)
    HoursChanged();
  else
    LowerUnitChanged(unit);
}

void TimeFields::HoursChanged() {
  if (Text(TimeUnit::Hours).empty()) {
    selectAll_ = TimeUnit::Hours;
    SetText(TimeUnit::Hours, "0");
  } else {
    const int value = Value(TimeUnit::Hours);
    if (value > 99) SetText(TimeUnit::Hours, "99");
    if (value < 0) SetText(TimeUnit::Hours, "00");
  }
  SetTime();
}

void TimeFields::LowerUnitChanged(TimeUnit unit) {
  if (Text(unit).empty()) {
    selectAll_ = unit;
    SetText(unit, "0");
    SetTime();
    return;
  }
  const int value = Value(unit);
  if (value >= 0 && value <= 59) {
    SetTime();
    return;
  }
  const TimeUnit higher = NextHigher(unit);
  if (value < 0) {
    SetText(unit, "59");
    // The next unit lends one only when some higher unit holds anything.
    const bool canLend = unit == TimeUnit::Minutes
                             ? Text(TimeUnit::Hours) != "00"
                             : !IsZeroText(Text(TimeUnit::Hours)) || !IsZeroText(Text(TimeUnit::Minutes));
    if (canLend) {
      SetText(higher, std::to_string(Value(higher) - 1));
      Leave(higher);
    }
  } else {
    SetText(unit, std::to_string(value % 60));
    SetText(higher, std::to_string(Value(higher) + 1));
    Leave(higher);
  }
  // The spinner follows its own field; the value just written is its new position, which
  // SpinnerPosition reads from the text.
  SetTime();
}

void TimeFields::Leave(TimeUnit unit) {
  const std::string& text = Text(unit);
  if (text.size() <= 1) SetText(unit, "0" + text);
}

void TimeFields::Step(int steps) {
  const int position = SpinnerPosition();
  const int next = std::clamp(position + steps, SpinnerMin, SpinnerMax);
  if (next == position) return;
  SetText(spinUnit_, std::to_string(next));
}

void TimeFields::SpinnerReleased() {
  if (Text(spinUnit_).size() < 2) SetText(spinUnit_, "0" + Text(spinUnit_));
}

void TimeFields::SetSpin(TimeUnit unit) {
  const int position = SpinnerPosition();
  const TimeUnit previous = spinUnit_;
  spinUnit_ = unit;
  // Attaching writes the spinner's position into its old field; the old field's exit
  // handler pads it again, so no value changes.
  SetText(previous, std::to_string(position));
  Leave(previous);
  Leave(unit);
}

void TimeFields::Load(const std::string& hours, const std::string& minutes, const std::string& seconds) {
  // A settings file may hold anything; the fields only ever hold digits.
  const auto digits = [](const std::string& text) {
    std::string kept;
    for (const char c : text)
      if (c >= '0' && c <= '9') kept += c;
    return kept;
  };
  SetText(TimeUnit::Hours, digits(hours));
  SetText(TimeUnit::Minutes, digits(minutes));
  SetText(TimeUnit::Seconds, digits(seconds));
  for (const TimeUnit unit : {TimeUnit::Hours, TimeUnit::Minutes, TimeUnit::Seconds}) Leave(unit);
  SetSpin(TimeUnit::Seconds);
  selectAll_.reset();  // nobody is typing
}

std::optional<TimeUnit> TimeFields::TakeSelectAll() {
  const auto unit = selectAll_;
  selectAll_.reset();
  return unit;
}

void TimeFields::SetTime() {
  // A field may hold "-1" for a moment, while its own change handler is still borrowing.
  const auto units = [this](TimeUnit unit) { return static_cast<uint32_t>(std::max(0, Value(unit))); };
  const uint32_t time =
      units(TimeUnit::Hours) * 360000 + units(TimeUnit::Minutes) * 6000 + units(TimeUnit::Seconds) * 100;
  timePerMove_ = time < 10 ? MinimumTimePerMove : time;
}
