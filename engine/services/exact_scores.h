// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reader of the exact-score opening database books/exact.8: the exact score, for the side to
// move, of every position with 8 discs and no four in a row (one per mirror pair), so that
// the solver answers every opening position at once instead of searching minutes below it.
// The file is a sorted run of 7-byte records in the layout of the position databases: the
// position code with 64 plus the score in its low 7 bits.
//
// The file is read whole into memory at the first question and checked there (size, record
// count, checksum, order, every code and score), so a file cut or rewritten while the program runs
// cannot change an answer. A file that fails the check is refused once with a line naming
// it; without the file every answer stays exact, only slower.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/data_file_check.h"
#include "engine/solver/bitboard.h"

class ExactScoreDatabase {
 public:
  static constexpr int Discs = 8;
  // Positions with 8 discs and no four in a row, one per mirror pair.
  static constexpr uint64_t PositionCount = 91295;
  static constexpr int NoScore = 100;

  // Opens nothing yet: <programFolder>/books/exact.8 is read at the first question. It must
  // be the file the program ships (data_file_check.h); the second form takes another's size
  // and checksum (a test's own file).
  explicit ExactScoreDatabase(const std::string& programFolder);
  ExactScoreDatabase(const std::string& programFolder, const DataFileCheck& expected);

  // The exact score of a position with 8 discs, or NoScore when the file cannot answer.
  // Safe from any number of threads.
  int Score(const solver::Bitboard& board) const;
  bool IsAvailable() const;
  // Why a file that is present is not used ("" when it is used or absent).
  const std::string& Problem() const;

 private:
  void Load() const;
  bool Refuse(const std::string& why) const;

  std::string name_;
  std::optional<DataFileCheck> expected_;  // none: not shipped yet, any well-formed file serves
  mutable std::once_flag loaded_;
  mutable std::vector<uint64_t> records_;  // code << 7 | 64 + score, ascending
  mutable std::string problem_;
};

// "books/exact.8"
std::string ExactScoreFileName();

// The reader the analysis solver asks; set by the engine thread object that owns it, null
// while there is none.
extern const ExactScoreDatabase* OpeningExactScores;
