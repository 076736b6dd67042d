// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-checkdb: checks a position database against the one two plies deeper.
//   korbalt-checkdb --plies N --database FILE --deeper FILE
// The values after N plies follow from the complete values after N+2 plies by a two-ply
// minimax, so two databases made by separate runs must agree on every position.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/databases/database_generator.h"
#include "tools/databases/game_values.h"

namespace {

int Usage() {
  std::cerr << "usage: korbalt-checkdb --plies N --database FILE --deeper FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int plies = -1;
  std::string database, deeper;
  if (argc % 2 == 0) return Usage();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--plies")
      plies = std::atoi(argv[i + 1]);
    else if (arg == "--database")
      database = argv[i + 1];
    else if (arg == "--deeper")
      deeper = argv[i + 1];
    else
      return Usage();
  }
  if (plies < 0 || plies > 14 || database.empty() || deeper.empty()) return Usage();

  bool ok = false;
  const auto records = solver::ReadDatabase(database, &ok);
  if (!ok) {
    std::cerr << "korbalt-checkdb: cannot read " << database << '\n';
    return 1;
  }
  const auto deeperRecords = solver::ReadDatabase(deeper, &ok);
  if (!ok) {
    std::cerr << "korbalt-checkdb: cannot read " << deeper << '\n';
    return 1;
  }
  const solver::LevelAgreement agreement = solver::CheckAgainstDeeper({}, plies, records, deeperRecords);
  std::cout << plies << " plies: " << agreement.positions << " positions, " << agreement.won << " won, "
            << agreement.drawn << " drawn, " << agreement.lost << " lost; " << agreement.disagreements
            << " disagree with the values derived from " << deeper << '\n';
  if (agreement.disagreements)
    std::cout << "first disagreement at position code " << std::hex << agreement.firstDisagreement << '\n';
  return agreement.disagreements ? 1 : 0;
}
