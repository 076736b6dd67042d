// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the data files in data/books as committed. Each test skips while its file has
// not been generated yet (the generation runs for hours outside the test suite).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/core/position.h"
#include "engine/solver/solver.h"
#include "tools/databases/book_files.h"
#include "tools/databases/book_keys.h"
#include "tools/databases/database_generator.h"
#include "tools/databases/database_record.h"
#include "tools/databases/exact_chunks.h"
#include "tools/databases/game_values.h"
#include "tools/databases/known_databases.h"

namespace {

// Checks the committed opening databases and books against published figures, against the solver
// on small samples, and against each other. The win/draw/loss files hold only positions that are
// not won, so a test first lists all positions of a level and then derives a value for each,
// absence meaning a win. From the eight-ply values the shallower levels are computed one ply at a
// time, and the smaller books must follow from them exactly. The tests only read the files and do
// not depend on each other's order.
const std::string BooksFolder = std::string(KORBALT_SOURCE_DIR) + "/data/books/";

// An empty result stands for a file that is not there; the callers then skip the test or pass over
// that level.
std::vector<uint64_t> ShippedDatabase(const std::string& name) {
  bool ok = false;
  if (!std::filesystem::exists(BooksFolder + name)) return {};
  return solver::ReadDatabase(BooksFolder + name, &ok);
}

TEST(ShippedBooks, EightPlyDatabaseReproducesThePublishedClassification) {
  const std::vector<uint64_t> records = ShippedDatabase("book.8");
  if (records.empty()) GTEST_SKIP() << "data/books/book.8 not generated yet";
  // With >= as the predicate this finds the first neighbours whose codes do not strictly rise, so
  // one search covers wrong order and repeats. CodeOf drops the value bits, so two records for one
  // position count as a repeat even with different results.
  EXPECT_TRUE(std::adjacent_find(records.begin(), records.end(),
                                 [](uint64_t a, uint64_t b) { return solver::CodeOf(a) >= solver::CodeOf(b); }) ==
              records.end())
      << "records must be sorted by N without repeats";
  const auto positions = solver::PositionsAfter(8);
  const solver::LevelValues values = solver::ValuesFromDatabase(positions, records);
  size_t won = 0, drawn = 0, lost = 0, notWon = 0;
  for (const auto& p : positions) {
    const int value = values.at(solver::PairKey(p.Board()));
    // Counted before the filter below, since the file holds the lost and drawn positions of every
    // threat class, while the published split covers only the quiet ones.
    notWon += value <= 0;
    if (solver::ThreatsOf(p.Board()) != solver::Threats::Quiet) continue;
    won += value > 0;
    drawn += value == 0;
    lost += value < 0;
  }
  // The three figures add up to the quiet positions at eight plies: 44473 + 6449 + 16635 = 67557.
  EXPECT_EQ(won, 44473u);
  EXPECT_EQ(drawn, 6449u);
  EXPECT_EQ(lost, 16635u);
  EXPECT_EQ(records.size(), notWon);  // nothing stored that is won, nothing missing

  // A sample of stored results against the solver.
  solver::TranspositionTable table(22);
  solver::Solver solver(table);
  // A fixed seed picks the same positions in every run, so a failure can be repeated.
  std::mt19937 random(8);
  for (int i = 0; i < 4; ++i) {
    const auto& p = positions[random() % positions.size()];
    // The solver's outcome and the stored value use the same scale for the side to move: 1 won, 0
    // drawn, -1 lost.
    EXPECT_EQ(static_cast<int>(solver.Solve(p.Board())), values.at(solver::PairKey(p.Board()))) << std::hex << p.code;
  }
}

// The deeper databases have no published figures; they are checked for order, against the
// solver on a sample and, below, against each other.
TEST(ShippedBooks, DeeperDatabasesAreSortedAndAgreeWithTheSolver) {
  // The test is skipped only when neither file is there; with one of them present, that one is
  // checked.
  bool checked = false;
  for (int plies : {10, 12}) {
    const std::vector<uint64_t> records = ShippedDatabase("book." + std::to_string(plies));
    if (records.empty()) continue;
    checked = true;
    EXPECT_TRUE(std::adjacent_find(records.begin(), records.end(),
                                   [](uint64_t a, uint64_t b) { return solver::CodeOf(a) >= solver::CodeOf(b); }) ==
                records.end())
        << "book." << plies << " must be sorted by N without repeats";
    const auto positions = solver::PositionsAfter(plies);
    const solver::LevelValues values = solver::ValuesFromDatabase(positions, records);
    const size_t notWon = std::count_if(positions.begin(), positions.end(),
                                        [&](const auto& p) { return values.at(solver::PairKey(p.Board())) <= 0; });
    // A record whose code matches no listed position is never looked up: it adds to the record
    // count but not to the positions found not won.
    EXPECT_EQ(records.size(), notWon) << "book." << plies << ": a record that belongs to no listed position";
    solver::TranspositionTable table(20);
    solver::Solver solver(table);
    std::mt19937 random(plies);
    for (int i = 0; i < 8; ++i) {
      const auto& p = positions[random() % positions.size()];
      EXPECT_EQ(static_cast<int>(solver.Solve(p.Board())), values.at(solver::PairKey(p.Board())))
          << "book." << plies << " at " << std::hex << p.code;
    }
  }
  if (!checked) GTEST_SKIP() << "data/books/book.10 and book.12 not generated yet";
}

// The exact-score opening database: every eight-disc position in order, and a sample of its
// scores solved again without it (with the win/draw/loss databases, as the generator had).
TEST(ShippedBooks, ExactOpeningScoresHoldEveryPositionAndAgreeWithTheSolver) {
  const std::vector<uint64_t> records = ShippedDatabase("exact.8");
  if (records.empty()) GTEST_SKIP() << "data/books/exact.8 not generated yet";
  const auto positions = solver::PositionsAfter(8);
  // Unlike the win/draw/loss files this one stores won positions too, so the sizes must be equal.
  // The loop below relies on it when it indexes both lists.
  ASSERT_EQ(records.size(), positions.size());
  for (size_t i = 0; i < records.size(); ++i) ASSERT_EQ(solver::CodeOf(records[i]), positions[i].code) << i;
  // The solver is given the address of these results; declared first, they are destroyed after it.
  const solver::KnownDatabases databases(std::string(KORBALT_SOURCE_DIR) + "/data");
  solver::TranspositionTable table(20);
  solver::Solver solver(table);
  solver.SetKnownResults(&databases.Results());
  std::mt19937 random(8);
  for (int n = 0; n < 4; ++n) {
    const size_t i = random() % positions.size();
    // Score gives the exact score, not just the outcome that Solve gives in the tests above, so
    // the distance to the end is compared as well.
    EXPECT_EQ(solver.Score(positions[i].Board()), solver::ExactScoreOf(records[i])) << "exact.8 record " << i;
  }
}

// Separate runs, one database two plies deeper than the other: a two-ply minimax over the
// deeper one must give every value of the shallower one.
TEST(ShippedBooks, EachDatabaseFollowsFromTheOneTwoPliesDeeper) {
  bool checked = false;
  for (int plies : {8, 10}) {
    const std::vector<uint64_t> records = ShippedDatabase("book." + std::to_string(plies));
    const std::vector<uint64_t> deeper = ShippedDatabase("book." + std::to_string(plies + 2));
    // A level can be compared only when both files are there: 8 with 10, and 10 with 12.
    if (records.empty() || deeper.empty()) continue;
    checked = true;
    const solver::LevelAgreement agreement = solver::CheckAgainstDeeper({}, plies, records, deeper);
    EXPECT_EQ(agreement.disagreements, 0u) << "book." << plies << " against book." << plies + 2 << ", first at "
                                           << std::hex << agreement.firstDisagreement;
  }
  if (!checked) GTEST_SKIP() << "no database with the one two plies deeper shipped yet";
}

TEST(ShippedBooks, PerfectAndOpeningBooksFollowFromTheEightPlyDatabase) {
  const std::vector<uint64_t> records = ShippedDatabase("book.8");
  if (records.empty() || !std::filesystem::exists(BooksFolder + "book.sbk")) GTEST_SKIP() << "books not generated yet";
  // Indexed by the number of discs on the board, 0 to 8.
  std::vector<solver::LevelValues> values(9);
  values[8] = solver::ValuesFromDatabase(solver::PositionsAfter(8), records);
  // Each level is computed from the one a disc deeper, so the loop must run downwards from the
  // database's own level.
  for (int discs = 7; discs >= 0; --discs) values[discs] = solver::ValuesOneLevelUp({}, discs, values[discs + 1]);
  // The empty board has the key 0, and its value is seen from the side to move, which there is the
  // first player.
  EXPECT_EQ(values[0].at(0), 1) << "the first player wins";

  std::vector<solver::OpeningBookRecord> opening;
  for (int discs = 0; discs <= 7; ++discs) {
    // Building a level takes its own values and those one disc deeper, which is why eight-disc
    // values are needed for the seven-disc level.
    const solver::BookLevel level = solver::BuildBookLevel(discs, values[discs], values[discs + 1]);
    opening.insert(opening.end(), level.opening.begin(), level.opening.end());
    // The perfect book for n discs is the file numbered n + 1, so 0 to 6 discs fill book.1 to
    // book.7. Number 8 is the win/draw/loss database itself, and the seven-disc level adds only to
    // the opening book.
    if (discs == 7) break;
    bool ok = false;
    const auto shipped = solver::ReadPerfectBook(BooksFolder + "book." + std::to_string(discs + 1), &ok);
    ASSERT_TRUE(ok) << "book." << discs + 1;
    ASSERT_EQ(shipped.size(), level.perfect.size()) << "book." << discs + 1;
    for (size_t i = 0; i < shipped.size(); ++i) {
      EXPECT_EQ(shipped[i].key, level.perfect[i].key);
      EXPECT_EQ(shipped[i].discsAndColumn, level.perfect[i].discsAndColumn);
    }
  }
  bool ok = false;
  const auto shipped = solver::ReadOpeningBook(BooksFolder + "book.sbk", &ok);
  // The records are compared by index, so the shipped file must keep the order built above: by
  // rising disc count, and within a level as BuildBookLevel returns them.
  ASSERT_EQ(shipped.size(), opening.size());
  for (size_t i = 0; i < shipped.size(); ++i) {
    EXPECT_EQ(shipped[i].discs, opening[i].discs);
    EXPECT_EQ(shipped[i].moves, opening[i].moves);
    EXPECT_EQ(shipped[i].key, opening[i].key);
  }
  // The empty board: the centre and nothing else.
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(shipped[0].key, InitialHashKey);
  EXPECT_EQ(shipped[0].moves, 4);
}

}  // namespace
