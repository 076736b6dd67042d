// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/database_generator.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/position.h"
#include "engine/services/data_file_check.h"
#include "engine/services/database.h"
#include "engine/solver/position_code.h"
#include "tests/tools/tool_test_support.h"
#include "tools/databases/database_record.h"

namespace {

namespace fs = std::filesystem;

// The 164 positions four plies below the thirty-ply end game, drawn, lost and won, are quick
// to check by plain minimax.
class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // files.
    folder = fs::temp_directory_path() / ("korbalt_gendb_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto endGame = tooltest::ThirtyPlyEndGame();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an unset
    // start position; TearDown still runs.
    if (!endGame)
      FAIL() << "public test positions not found in " << KORBALT_SHARED_DIR << " (README: the public test positions)";
    options.start = *endGame;
    options.plies = 34;
    // Small on purpose for these tests: 164 positions make ten full chunks and a last one of 4, so
    // both kinds are exercised.
    options.chunkSize = 16;
    options.threads = 2;
    options.tableBits = 18;
    options.outPath = (folder / "book.34").string();
    options.checkpointPath = (folder / "book.34.checkpoint").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  // Reads the output back through the solver's reader. A failed read is recorded but does not stop
  // the caller, which then works on whatever came back.
  std::vector<uint64_t> Written() {
    bool ok = false;
    auto records = solver::ReadDatabase(options.outPath, &ok);
    EXPECT_TRUE(ok);
    return records;
  }

  fs::path folder;
  solver::GeneratorOptions options;
};

TEST_F(GeneratorTest, RecordsEveryPositionNotWonForTheSideToMoveAndNothingElse) {
  const solver::GeneratorReport report = solver::GenerateDatabase(options);
  ASSERT_TRUE(report.ok) << report.error;
  ASSERT_TRUE(report.complete);
  const auto positions = solver::PositionsAfter(options.plies, options.start);
  ASSERT_GT(positions.size(), 3u * options.chunkSize);  // several chunks, one of them partial

  const std::vector<uint64_t> records = Written();
  EXPECT_EQ(records.size(), report.records);
  // The order matters to readers that bisect the file, and to the searches below.
  EXPECT_TRUE(std::is_sorted(records.begin(), records.end()));
  size_t drawn = 0, lost = 0;
  for (const auto& p : positions) {
    const solver::Bitboard board = p.Board();
    const int outcome = tooltest::PlainOutcome(board);
    // A record is the position's code with the result in its low 7 bits, so it is never smaller
    // than the bare code. The first record not below p.code is therefore this position's if it has
    // one, and CodeOf removes the result before the comparison.
    const auto at = std::lower_bound(records.begin(), records.end(), p.code);
    const bool stored = at != records.end() && solver::CodeOf(*at) == p.code;
    // Works both ways: a missing draw or loss fails, and so does a stored win.
    ASSERT_EQ(stored, outcome <= 0) << "outcome " << outcome;
    if (!stored) continue;
    const unsigned value = solver::ValueOf(*at);
    EXPECT_EQ(value & solver::WinFlag, 0u);
    if (outcome == 0) {
      EXPECT_EQ(value, solver::DrawCount);
      ++drawn;
    } else {
      // A loss is stored as 2 when the side to move faces two threats to block, and as 0
      // otherwise.
      const bool twoThreats = solver::ThreatsOf(board) == solver::Threats::TwoToBlock;
      EXPECT_EQ(value, twoThreats ? 2u : 0u);
      ++lost;
    }
  }
  // Each position above accounted for at most one record, so equal totals mean that nothing else
  // is in the file.
  EXPECT_EQ(drawn + lost, records.size());
  // Both kinds must occur, or one of the branches above would have checked nothing.
  EXPECT_GT(drawn, 0u);
  EXPECT_GT(lost, 0u);
}

// The program's own reader, given the generated file under a database's name, answers every
// position (and its mirror image) with the solver's result.
TEST_F(GeneratorTest, TheProgramsDatabaseReaderReadsTheGeneratedFile) {
  // The reader takes the file number n as books/book.<8 + 2n> of 8 + 2n discs: the generated
  // positions have 34, so file number 13. Not a shipped file, it is held to its own checksum.
  constexpr int FileNumber = (34 - 8) / 2;
  const std::string name = DatabaseFileName(FileNumber);
  fs::create_directories(folder / "books");
  // The reader gets the folder and a name relative to it, so the output has to go to exactly that
  // place instead of the path from SetUp.
  options.outPath = (folder / name).string();
  ASSERT_TRUE(solver::GenerateDatabase(options).complete);
  std::ifstream in(options.outPath, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Record count and checksum are taken from the bytes just written, so the check tests the
  // reader's handling of the records and not a match with a fixed file.
  const DataFileCheck own{name, cDB::RecordSize, bytes.size() / cDB::RecordSize, DataChecksum({data, bytes.size()})};
  const cDB reader(FileNumber, folder.string(), own);
  ASSERT_TRUE(reader.IsAvailable()) << reader.Problem();
  MainEngine.MoveCount = 34;  // a probe from deep in a game bisects the file itself
  for (const auto& p : solver::PositionsAfter(options.plies, options.start)) {
    const int outcome = tooltest::PlainOutcome(p.Board());
    // The value is for the side to move. A won position has no record, so BookValue is what the
    // reader must answer for a code it does not find.
    const int expected = outcome > 0 ? BookValue : outcome < 0 ? -BookValue : 0;
    EXPECT_EQ(reader.Probe(p.code, solver::MirrorCode(p.code)), expected);
    // Swapping the codes asks about the mirrored board, which must get the same answer.
    EXPECT_EQ(reader.Probe(solver::MirrorCode(p.code), p.code), expected);
  }
}

TEST_F(GeneratorTest, ContinuesFromTheCheckpointWithoutSolvingFinishedChunksAgain) {
  const auto positions = solver::PositionsAfter(options.plies, options.start);
  // A planted chunk 1 that claims every position a draw: if the run trusts the checkpoint,
  // the file shows those draws even where the truth differs.
  solver::Checkpoint planted;
  std::string error;
  // The shape has to equal the one the run will use, since a checkpoint made for another shape is
  // refused.
  ASSERT_TRUE(planted.Open(options.checkpointPath, {options.plies, options.chunkSize, positions.size()}, &error))
      << error;
  // Chunk 1 covers positions 16 to 31. `planted` is still open when the run starts, so the entry
  // must have reached the file by the time Append returns.
  ASSERT_TRUE(planted.Append(1, std::vector<solver::Result>(options.chunkSize, solver::Result::Draw), &error));

  const solver::GeneratorReport report = solver::GenerateDatabase(options);
  ASSERT_TRUE(report.complete) << report.error;
  EXPECT_EQ(report.solvedBefore, static_cast<uint64_t>(options.chunkSize));
  // Of the 164 positions 16 come from the checkpoint, so 148 are left to solve.
  EXPECT_EQ(report.solvedNow, positions.size() - options.chunkSize);
  const std::vector<uint64_t> records = Written();
  // Position i belongs to chunk i / chunkSize, in the order of PositionsAfter. The search is for
  // the full number, code plus draw result, so a record with the true result of a lost position
  // would not match.
  for (int i = options.chunkSize; i < 2 * options.chunkSize; ++i)
    EXPECT_TRUE(std::binary_search(records.begin(), records.end(), positions[i].code + solver::DrawCount));
}

TEST_F(GeneratorTest, AStoppedRunLeavesNoFileAndTheNextRunFinishesIt) {
  // Set before the run begins, so the outcome does not depend on timing.
  std::atomic<bool> stop{true};
  options.stopRequest = &stop;
  solver::GeneratorReport report = solver::GenerateDatabase(options);
  // A stop is not an error: ok stays true, and complete alone tells that the work is unfinished.
  EXPECT_TRUE(report.ok);
  EXPECT_FALSE(report.complete);
  EXPECT_FALSE(fs::exists(options.outPath));

  // The other options are unchanged, so the second run uses the same checkpoint and output paths.
  options.stopRequest = nullptr;
  report = solver::GenerateDatabase(options);
  EXPECT_TRUE(report.complete);
  EXPECT_TRUE(fs::exists(options.outPath));
}

TEST_F(GeneratorTest, CheckpointDropsATornLastEntryAndRefusesAnotherRunsFile) {
  // 40 positions in chunks of 16 leave 8 for chunk 2, hence the 8 results appended to it.
  const solver::CheckpointShape shape{options.plies, options.chunkSize, 40};
  std::string error;
  {
    // The inner block ends this object's life before the file is measured and written to from
    // outside.
    solver::Checkpoint checkpoint;
    ASSERT_TRUE(checkpoint.Open(options.checkpointPath, shape, &error));
    ASSERT_TRUE(checkpoint.Append(2, std::vector<solver::Result>(8, solver::Result::Loss), &error));
  }
  const auto intact = fs::file_size(options.checkpointPath);
  std::ofstream(options.checkpointPath, std::ios::app | std::ios::binary) << "\x01\x00\x00";  // a write cut short

  solver::Checkpoint reopened;
  ASSERT_TRUE(reopened.Open(options.checkpointPath, shape, &error)) << error;
  // Reopening must cut the file back to its last whole entry, so that the next entry starts where
  // a reader expects one.
  EXPECT_EQ(fs::file_size(options.checkpointPath), intact);
  EXPECT_EQ(reopened.ChunkDone(), (std::vector<bool>{false, false, true}));
  // Results are indexed by position: chunk 2 starts at 2 * 16 = 32, and 31 is the last of the
  // untouched chunk 1.
  EXPECT_EQ(reopened.Results()[32], solver::Result::Loss);
  EXPECT_EQ(reopened.Results()[31], solver::Result::Unsolved);

  solver::Checkpoint other;
  // Only the number of plies differs, 36 instead of 34, and that must be enough for a refusal with
  // a message.
  EXPECT_FALSE(other.Open(options.checkpointPath, {options.plies + 2, options.chunkSize, 40}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
