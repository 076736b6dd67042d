// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/peer_allowance.h"

#include <algorithm>

std::int64_t PeerAllowance::Refilled(std::int64_t milliLevel, std::int64_t burst, std::int64_t perSecond,
                                     std::int64_t elapsedMs) {
  // The time is capped first (a full refill takes less), so a long pause cannot overflow.
  const std::int64_t cappedMs = std::min<std::int64_t>(elapsedMs, 1000 * burst / perSecond + 1000);
  return std::min(burst * 1000, milliLevel + cappedMs * perSecond);
}

bool PeerAllowance::Spend(std::size_t bytes, std::size_t messages, std::int64_t nowMs) {
  if (exhausted_) return false;
  // A clock that went backwards (it should not) refills nothing.
  const std::int64_t elapsedMs = lastMs_ < 0 ? 0 : std::max<std::int64_t>(0, nowMs - lastMs_);
  lastMs_ = std::max(lastMs_, nowMs);
  milliBytes_ = Refilled(milliBytes_, ByteBurst, BytesPerSecond, elapsedMs);
  milliMessages_ = Refilled(milliMessages_, MessageBurst, MessagesPerSecond, elapsedMs);
  // Anything beyond a bucket empties it, however large: the products cannot overflow.
  milliBytes_ -= static_cast<std::int64_t>(std::min<std::size_t>(bytes, ByteBurst + 1)) * 1000;
  milliMessages_ -= static_cast<std::int64_t>(std::min<std::size_t>(messages, MessageBurst + 1)) * 1000;
  exhausted_ = milliBytes_ < 0 || milliMessages_ < 0;
  return !exhausted_;
}

void PeerAllowance::Reset() { *this = PeerAllowance(); }
