// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How much a network peer may send. A game of Connect Four needs a few moves a minute and
// now and then a chat line; a peer far beyond that is broken or hostile and is dropped,
// before its messages fill the memory or keep the window busy. Two buckets, one of bytes
// and one of messages, each full at the start and refilled with time: a burst (a pasted
// chat text, "erster Zug" sending every take-back at once) passes, a stream does not.
#pragma once

#include <cstddef>
#include <cstdint>

class PeerAllowance {
 public:
  // A few chat lines of the longest payload in a row.
  static constexpr std::int64_t ByteBurst = 4 * 65536;
  // Far more than anyone types.
  static constexpr std::int64_t BytesPerSecond = 4096;
  // Every move of a game taken back and replayed, several times over.
  static constexpr std::int64_t MessageBurst = 256;
  // Far more than anyone clicks.
  static constexpr std::int64_t MessagesPerSecond = 16;

  // Charges what arrived at `nowMs` (a steady clock in milliseconds). False once the peer
  // has sent more than the buckets hold; it stays false until Reset.
  bool Spend(std::size_t bytes, std::size_t messages, std::int64_t nowMs);
  bool Exhausted() const { return exhausted_; }
  // Full buckets for a new connection.
  void Reset();

 private:
  // Levels in thousandths, so that reads a few milliseconds apart still refill.
  static std::int64_t Refilled(std::int64_t milliLevel, std::int64_t burst, std::int64_t perSecond,
                               std::int64_t elapsedMs);

  std::int64_t milliBytes_ = ByteBurst * 1000;
  std::int64_t milliMessages_ = MessageBurst * 1000;
  std::int64_t lastMs_ = -1;
  bool exhausted_ = false;
};
