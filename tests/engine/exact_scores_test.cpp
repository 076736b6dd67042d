// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/exact_scores.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/services/database.h"
#include "engine/services/exact_analysis.h"
#include "engine/solver/position_code.h"
#include "tests/support/database_record_bytes.h"
#include "tools/databases/positions.h"

namespace {

namespace fs = std::filesystem;

struct TempProgramFolder {
  fs::path path;
  TempProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "korbalt-exact-XXXXXX").string();
    path = mkdtemp(pattern.data());
    fs::create_directories(path / "books");
  }
  ~TempProgramFolder() { fs::remove_all(path); }
  std::string Folder() const { return path.string() + "/"; }
  fs::path File() const { return path / "books" / "exact.8"; }
};

// Scores made up from the code, all within what an eight-disc position can have: the reader
// must give back exactly what the file says, whatever it is.
int MadeUpScore(uint64_t code) { return static_cast<int>((code >> 7) % 21) - 10; }

const std::vector<solver::ListedPosition>& EightDiscPositions() {
  static const auto positions = solver::PositionsAfter(8);
  return positions;
}

std::vector<uint64_t> MadeUpRecords() {
  std::vector<uint64_t> numbers;
  for (const auto& p : EightDiscPositions()) numbers.push_back(p.code | (64 + MadeUpScore(p.code)));
  return numbers;
}

std::string Bytes(const std::vector<uint64_t>& numbers) {
  std::string bytes;
  for (uint64_t n : numbers) bytes += EncodeDatabaseRecord(n);
  return bytes;
}

// Writes the file and answers what it must be to be read: its own size and checksum, as the
// shipped file is held to its own.
DataFileCheck Write(const fs::path& file, const std::vector<uint64_t>& numbers) {
  const std::string bytes = Bytes(numbers);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return {"books/exact.8", cDB::RecordSize, bytes.size() / cDB::RecordSize, DataChecksum(data)};
}

solver::Bitboard Played(const std::string& moves) {
  solver::Bitboard board;
  EXPECT_TRUE(solver::ParseMoves(moves, board)) << moves;
  return board;
}

TEST(ExactScores, TheFileHoldsEveryEightDiscPosition) {
  EXPECT_EQ(EightDiscPositions().size(), ExactScoreDatabase::PositionCount);
}

TEST(ExactScores, AnswersEveryPositionAndItsMirrorImageAndNothingElse) {
  TempProgramFolder folder;
  const ExactScoreDatabase scores(folder.Folder(), Write(folder.File(), MadeUpRecords()));
  ASSERT_TRUE(scores.IsAvailable()) << scores.Problem();
  for (const std::string moves : {"44444433", "12345671", "76543217", "11223355"}) {
    const solver::Bitboard board = Played(moves);
    const uint64_t code = solver::PositionCodeOf(board);
    const int expected = MadeUpScore(std::min(code, solver::MirrorCode(code)));
    EXPECT_EQ(scores.Score(board), expected) << moves;
  }
  EXPECT_EQ(scores.Score(Played("4444443")), ExactScoreDatabase::NoScore);
  EXPECT_EQ(scores.Score(Played("444444335")), ExactScoreDatabase::NoScore);
}

// Each damage leaves the reader without answers and with one line naming the file; the
// answers then come from the search alone. The damaged files are expected with their own
// checksum, so that the checks of form are what refuses them, except where the checksum of
// the intact file is the one expected: a file of the right form with other scores.
TEST(ExactScores, RefusesAFileThatIsNotTheDatabaseWhole) {
  struct Case {
    const char* what;
    void (*damage)(std::vector<uint64_t>&);
    bool intactChecksum = false;
  } cases[] = {
      {"cut by one record", [](std::vector<uint64_t>& r) { r.pop_back(); }},
      {"two records swapped", [](std::vector<uint64_t>& r) { std::swap(r[10], r[11]); }},
      {"a score no eight-disc position has", [](std::vector<uint64_t>& r) { r[5] = (r[5] & ~uint64_t{0x7F}) | 127; }},
      {"a code that is no position", [](std::vector<uint64_t>& r) { r.back() |= uint64_t{0x7F} << 49; }},
      {"another score a position can have", [](std::vector<uint64_t>& r) { r[7] ^= 1; }, true},
  };
  for (const Case& c : cases) {
    TempProgramFolder folder;
    std::vector<uint64_t> records = MadeUpRecords();
    const DataFileCheck intact = Write(folder.File(), records);
    c.damage(records);
    const DataFileCheck own = Write(folder.File(), records);
    int told = 0;
    SetDatabaseProblemListener([&told](int fileNumber, const std::string&) {
      if (fileNumber == ExactScoreFileNumber) ++told;
    });
    const ExactScoreDatabase scores(folder.Folder(), c.intactChecksum ? intact : own);
    EXPECT_FALSE(scores.IsAvailable()) << c.what;
    EXPECT_EQ(scores.Score(Played("44444433")), ExactScoreDatabase::NoScore) << c.what;
    EXPECT_NE(scores.Problem().find("exact.8"), std::string::npos) << c.what;
    EXPECT_EQ(told, 1) << c.what;
    SetDatabaseProblemListener(nullptr);
  }
}

TEST(ExactScores, AMissingFileIsAQuietMissAndAFifoIsRefusedWithoutWaiting) {
  TempProgramFolder missing;
  const ExactScoreDatabase none(missing.Folder());
  EXPECT_FALSE(none.IsAvailable());
  EXPECT_EQ(none.Problem(), "");

  TempProgramFolder fifo;
  ASSERT_EQ(::mkfifo(fifo.File().c_str(), 0600), 0);
  const ExactScoreDatabase refused(fifo.Folder());
  EXPECT_FALSE(refused.IsAvailable());
  EXPECT_NE(refused.Problem(), "");
}

// The analysis solver takes an eight-disc score from the file instead of searching: a
// seven-disc position whose every move is safe then scores the best of its children's
// made-up scores, which no search would find.
TEST(ExactScores, TheAnalysisSolverTakesTheFilesScoresAtEightDiscs) {
  TempProgramFolder folder;
  const ExactScoreDatabase scores(folder.Folder(), Write(folder.File(), MadeUpRecords()));
  const ExactScoreDatabase* before = OpeningExactScores;
  OpeningExactScores = &scores;
  exact::ForgetResults();
  const solver::Bitboard board = Played("1234567");
  int expected = -100;
  for (int column = 0; column < 7; ++column) {
    solver::Bitboard child = board;
    child.PlayColumn(column);
    expected = std::max(expected, -scores.Score(child));
  }
  EXPECT_EQ(exact::AnalysisSolver().Score(board), expected);
  exact::ForgetResults();
  OpeningExactScores = before;
}

}  // namespace
