// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/exact_chunks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/tool_test_support.h"
#include "tools/databases/database_generator.h"
#include "tools/databases/database_record.h"

namespace {

namespace fs = std::filesystem;

// Checks that a list of positions can be solved in separate chunks, each in a file of its own, and
// merged back into one database of exact scores. The first test covers only the arithmetic that
// shares positions out. The others use a fixture that lists the positions below an end game,
// solves each span into a temporary folder and merges from there. The merged records are then
// compared with a plain minimax and a fresh solver, or one chunk is damaged first and the merge
// must refuse. Records are matched to positions by index, so solving and merging must use the same
// list, plies and chunk count.
TEST(ChunkSpan, SharesThePositionsOutWithoutGapOrOverlap) {
  struct Case {
    size_t positions;
    int chunks;
  } cases[] = {{10, 3}, {91295, 200}, {2, 3}, {7, 7}, {1, 1}};
  for (const Case& c : cases) {
    size_t next = 0;
    for (int k = 0; k < c.chunks; ++k) {
      const auto [first, last] = solver::ChunkSpan(c.positions, c.chunks, k);
      EXPECT_EQ(first, next) << c.positions << " in " << c.chunks << ", chunk " << k;
      // No chunk may exceed the whole quotient by more than one: 10 in 3 allows at most 4, and 2
      // in 3 at most 1, so there at least one span is empty.
      EXPECT_LE(last - first, c.positions / c.chunks + 1);
      next = last;
    }
    EXPECT_EQ(next, c.positions) << c.positions << " in " << c.chunks;
  }
}

// The positions four plies below the thirty-ply end game, in five chunks: few enough for
// plain minimax to check every sign.
class ExactChunksTest : public ::testing::Test {
 public:
  static constexpr int Plies = 34;
  static constexpr int Chunks = 5;

  void SetUp() override {
    // The process id and the test's name keep tests running at the same time out of each other's
    // folders.
    folder = fs::temp_directory_path() / ("korbalt_exactdb_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by a run that was cut short could hold old
    // chunks under this very name.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // FAIL here ends SetUp with a fatal failure; the framework then skips the test body but still
    // calls TearDown.
    const auto endGame = tooltest::ThirtyPlyEndGame();
    if (!endGame)
      FAIL() << "public test positions not found in " << KORBALT_SHARED_DIR << " (README: the public test positions)";
    positions = solver::PositionsAfter(Plies, *endGame);
  }
  void TearDown() override { fs::remove_all(folder); }

  // MergeChunks is told only the folder, the plies and the chunk count, so a chunk must lie under
  // exactly the name ChunkFileName gives it.
  fs::path ChunkPath(int chunk) const { return folder / solver::ChunkFileName(Plies, chunk, Chunks); }

  // Each chunk by a solver of its own, as separate processes or machines would.
  void SolveChunk(int chunk) {
    solver::TranspositionTable table(16);
    solver::Solver solver(table);
    const auto [first, last] = solver::ChunkSpan(positions.size(), Chunks, chunk);
    std::string error;
    // A failed ASSERT leaves only this helper: SolveAll goes on with the next chunk, and the test
    // is still marked as failed.
    ASSERT_TRUE(solver::WriteDatabase(ChunkPath(chunk).string(),
                                      solver::SolveSpan(positions, first, last, solver, nullptr), &error))
        << error;
  }

  void SolveAll() {
    for (int chunk = Chunks - 1; chunk >= 0; --chunk) SolveChunk(chunk);  // any order
  }

  std::vector<uint64_t> ReadChunk(int chunk) {
    bool ok = false;
    return solver::ReadDatabase(ChunkPath(chunk).string(), &ok);
  }
  void WriteChunk(int chunk, const std::vector<uint64_t>& records) {
    std::string error;
    ASSERT_TRUE(solver::WriteDatabase(ChunkPath(chunk).string(), records, &error)) << error;
  }

  fs::path folder;
  std::vector<solver::ListedPosition> positions;
};

TEST_F(ExactChunksTest, MergedChunksHoldEveryPositionInOrderWithItsExactScore) {
  SolveAll();
  const solver::MergeReport merged = solver::MergeChunks(positions, Plies, Chunks, folder.string());
  ASSERT_TRUE(merged.ok) << merged.error;
  ASSERT_EQ(merged.records.size(), positions.size());
  ASSERT_GT(positions.size(), 100u);
  int won = 0, drawn = 0, lost = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    // Record i must belong to position i; the checks below take the score from one list and the
    // board from the other.
    ASSERT_EQ(solver::CodeOf(merged.records[i]), positions[i].code) << i;
    const int score = solver::ExactScoreOf(merged.records[i]);
    const solver::Bitboard board = positions[i].Board();
    // The minimax knows only win, draw and loss, so it can confirm the sign of a score but not its
    // size; the fresh solver below checks the size.
    ASSERT_EQ(tooltest::Sign(score), tooltest::PlainOutcome(board)) << i;
    if (board.plies < solver::Cells) {
      solver::TranspositionTable table(16);
      solver::Solver fresh(table);
      ASSERT_EQ(score, fresh.Score(board)) << i;  // a chunk's shared table changes no score
    }
    (score > 0 ? won : score == 0 ? drawn : lost)++;
  }
  // All three outcomes must occur, otherwise the sign comparison would have left one of them
  // untried.
  EXPECT_GT(won, 0);
  EXPECT_GT(drawn, 0);
  EXPECT_GT(lost, 0);
}

// A merge takes only a complete, untouched set of chunks and names what is wrong.
TEST_F(ExactChunksTest, MergeRefusesMissingOrDamagedChunks) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to plain function pointers, so the fixture comes in as an
    // argument. They call its helpers through a base reference, which compiles only because those
    // are public.
    void (*damage)(ExactChunksTest&);
    const char* said;
  } cases[] = {
      {"a chunk not solved", [](ExactChunksTest& t) { fs::remove(t.ChunkPath(2)); }, "not solved yet"},
      {"a chunk cut by a record",
       [](ExactChunksTest& t) {
         auto r = t.ReadChunk(1);
         r.pop_back();
         t.WriteChunk(1, r);
       },
       "records, not"},
      {"a chunk of another span",
       [](ExactChunksTest& t) { fs::copy_file(t.ChunkPath(0), t.ChunkPath(3), fs::copy_options::overwrite_existing); },
       "its place"},
      {"a score out of range",
       [](ExactChunksTest& t) {
         auto r = t.ReadChunk(4);
         // The position's code stays as it was, so the record is still in its place and only the
         // value, with all seven low bits set, is wrong.
         r[0] = solver::CodeOf(r[0]) | 127;
         t.WriteChunk(4, r);
       },
       "no position with 34 discs"},
  };
  for (const Case& c : cases) {
    // Each case starts from a freshly solved set, so the damage of the case before cannot cause
    // the refusal. Removing a file that is not there, as in the first round, is no error.
    for (int k = 0; k < Chunks; ++k) fs::remove(ChunkPath(k));
    SolveAll();
    c.damage(*this);
    const solver::MergeReport merged = solver::MergeChunks(positions, Plies, Chunks, folder.string());
    EXPECT_FALSE(merged.ok) << c.what;
    // A refused merge hands back no records at all, not even those of the intact chunks.
    EXPECT_TRUE(merged.records.empty()) << c.what;
    EXPECT_NE(merged.error.find(c.said), std::string::npos) << c.what << ": " << merged.error;
  }
}

}  // namespace
