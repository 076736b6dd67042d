// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/known_databases.h"

#include "engine/core/position.h"
#include "engine/services/database.h"
#include "engine/solver/position_code.h"

namespace solver {
namespace {

// The databases hold positions with 8, 10 and 12 discs, yellow to move.
int LookUp(const void* context, const Bitboard& board) {
  const auto* databases = static_cast<const std::unique_ptr<cDB>*>(context);
  // 8, 10 and 12 discs map to indexes 0, 1 and 2. Other counts must not get here; the bits in
  // `discs` name the ones that can be asked.
  const cDB& database = *databases[(board.plies - 8) / 2];
  const uint64_t code = PositionCodeOf(board);
  const int value = database.ProbeFromSolver(code, MirrorCode(code));
  if (value == NoValue || value == -NoValue) return KnownResults::Unknown;
  // Keeps only the sign, giving 1, 0 or -1.
  return (value > 0) - (value < 0);
}

}  // namespace

KnownDatabases::KnownDatabases(const std::string& dataFolder) {
  std::string folder = dataFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  known_.lookup = LookUp;
  // Points into this object, so it must outlive every solver that uses its results.
  known_.context = databases_;
  for (int i = 0; i < 3; ++i) {
    databases_[i] = std::make_unique<cDB>(i, folder);
    if (databases_[i]->IsAvailable()) known_.discs |= uint64_t{1} << (8 + 2 * i);
  }
}

// Defined here because the header only declares cDB, and unique_ptr needs the complete type to
// delete it.
KnownDatabases::~KnownDatabases() = default;

}  // namespace solver
