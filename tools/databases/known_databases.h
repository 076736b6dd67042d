// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped position databases (win, draw or loss at 8, 10 and 12 discs) as known results
// for the data tools' solvers, read through the program's own reader.
#pragma once

#include <memory>
#include <string>

#include "engine/solver/known_results.h"

class cDB;

namespace solver {

class KnownDatabases {
 public:
  // `dataFolder` holds books/; the files that are missing or refused are not asked.
  explicit KnownDatabases(const std::string& dataFolder);
  ~KnownDatabases();
  const KnownResults& Results() const { return known_; }
  bool Any() const { return known_.discs != 0; }

 private:
  std::unique_ptr<cDB> databases_[3];
  KnownResults known_;
};

}  // namespace solver
