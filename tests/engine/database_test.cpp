// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/database.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "tests/support/board_picture.h"
#include "tests/support/database_record_bytes.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t Win = 64;
constexpr uint64_t Draw = 44;

// A program folder of its own for each test, removed afterwards.
struct TempProgramFolder {
  fs::path path;
  TempProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "korbalt-db-XXXXXX").string();
    path = mkdtemp(pattern.data());
    fs::create_directories(path / "books");
  }
  ~TempProgramFolder() { fs::remove_all(path); }
  std::string Folder() const { return path.string() + "/"; }
};

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string Records(const std::vector<uint64_t>& numbers) {
  std::string bytes;
  for (uint64_t n : numbers) bytes += EncodeDatabaseRecord(n);
  return bytes;
}

// The code of a position reached by random legal moves without a four in a row.
uint64_t RandomPositionCode(std::mt19937& rng, int discs) {
  for (;;) {
    MainEngine.ResetPosition();
    bool four = false;
    for (int placed = 0; placed < discs && !four; ++placed) {
      int column;
      do column = 1 + static_cast<int>(rng() % 7);
      while (MainEngine.FreeCells[column] == 0);
      const int colour = placed % 2 == 0 ? Yellow : Red;
      four = MainEngine.CompletesFour(column, MainEngine.FreeCells[column], colour);
      MainEngine.Cell(column, MainEngine.FreeCells[column]--) = colour;
    }
    if (!four) return MainEngine.ComputePositionCode();
  }
}

// Ways of probing: the file bisection, or the index for searches from the empty board or a
// one-disc position and while a random opening is chosen.
struct Way {
  const char* name;
  bool cache;
  uint16_t moveCount;
  bool randomOpening;
  bool throughIndex;
};
const Way Ways[] = {
    {"cache off", false, 0, false, false},
    {"from the empty board", true, 0, false, true},
    {"from a one-disc position", true, 1, false, true},
    {"later in the game", true, 2, false, false},
    {"later, choosing a random opening", true, 2, true, true},
};

void Use(const Way& way) {
  Options.DatabaseCache = way.cache;
  MainEngine.MoveCount = way.moveCount;
  Flags.RandomOpeningRunning = way.randomOpening;
}

class DatabaseTest : public ::testing::Test {
 protected:
  // Sorted records of distinct 8-disc positions, more than the delivered book.8 holds, with
  // results win, loss, draw and draw with the win bit in turn.
  static void SetUpTestSuite() {
    std::mt19937 rng(2024);
    std::set<uint64_t> codes;
    while (codes.size() < 29000) codes.insert(RandomPositionCode(rng, 8));
    numbers_ = new std::vector<uint64_t>;
    const uint64_t results[] = {Win | 3, 17, Draw, Win | Draw};
    for (uint64_t code : codes) numbers_->push_back(code | results[numbers_->size() % 4]);
    numbers_->back() = (numbers_->back() & ~uint64_t{0x7F}) | 5;  // the last record: a loss
    do absent_ = RandomPositionCode(rng, 8);
    while (codes.count(absent_) || codes.count(MirrorPositionCode(absent_)));
    // A stored position, not won, whose mirror image is not stored.
    for (mirrorOnly_ = 1;; mirrorOnly_ += 4) {
      const uint64_t mirror = MirrorPositionCode(Code(mirrorOnly_));
      if (mirror != Code(mirrorOnly_) && !codes.count(mirror)) break;
    }
    MainEngine.ResetPosition();
  }
  static void TearDownTestSuite() { delete numbers_; }
  void TearDown() override {
    Use(Ways[1]);
    MainEngine.ResetPosition();
  }

  static uint64_t Code(size_t record) { return (*numbers_)[record] & ~uint64_t{0x7F}; }
  static int StoredValue(size_t record) {
    const int values[] = {BookValue, -BookValue, 0, 0};
    return record + 1 == numbers_->size() ? -BookValue : values[record % 4];
  }
  static int Probe(const cDB& db, uint64_t code) { return db.Probe(code, MirrorPositionCode(code)); }

  static std::vector<uint64_t>* numbers_;
  static uint64_t absent_;
  static size_t mirrorOnly_;
};
std::vector<uint64_t>* DatabaseTest::numbers_ = nullptr;
uint64_t DatabaseTest::absent_ = 0;
size_t DatabaseTest::mirrorOnly_ = 0;

TEST_F(DatabaseTest, RecordLayoutIsReadByteForByte) {
  // Yellow discs at the bottom of columns 1, 3, 5 and 7: bits 49, 35, 21 and 7.
  SetUpBoard({".......", ".......", ".......", ".......", ".......", "Y.Y.Y.Y"});
  const uint64_t code = MainEngine.ComputePositionCode();
  ASSERT_EQ(code, (uint64_t{1} << 49) | (uint64_t{1} << 35) | (1u << 21) | (1u << 7));
  TempProgramFolder folder;
  // The record of that code with result 3 (a loss for the side to move).
  WriteFile(folder.path / "books/book.10", std::string("\x08\x00\x02\x83\x00\x20\x00", 7));
  cDB db(1, folder.Folder());
  for (const Way& way : Ways) {
    SCOPED_TRACE(way.name);
    Use(way);
    EXPECT_EQ(db.Probe(code, MirrorPositionCode(code)), -BookValue);
  }
}

TEST_F(DatabaseTest, AnswersByBothBisections) {
  TempProgramFolder folder;
  WriteFile(folder.path / "books/book.8", Records(*numbers_));
  cDB db(0, folder.Folder());
  ASSERT_TRUE(db.IsAvailable());
  EXPECT_EQ(db.RecordCount(), numbers_->size());  // more than the 28 693 book.8 is delivered with

  const size_t last = numbers_->size() - 1;
  struct Case {
    const char* situation;
    uint64_t code;
    uint64_t mirror;
    int value;
  } const cases[] = {
      {"first record, won", Code(0), MirrorPositionCode(Code(0)), BookValue},
      {"second record, not won", Code(1), MirrorPositionCode(Code(1)), -BookValue},
      {"draw count 44", Code(2), MirrorPositionCode(Code(2)), 0},
      {"draw count 44 with the win bit", Code(3), MirrorPositionCode(Code(3)), 0},
      {"a record in the middle", Code(last / 2), MirrorPositionCode(Code(last / 2)), StoredValue(last / 2)},
      {"last record, beyond the delivered count", Code(last), MirrorPositionCode(Code(last)), -BookValue},
      {"stored only as its mirror image", MirrorPositionCode(Code(mirrorOnly_)), Code(mirrorOnly_),
       StoredValue(mirrorOnly_)},
      {"neither code stored: a win", absent_, MirrorPositionCode(absent_), BookValue},
      {"below the first record", Code(0) - 128, 0, BookValue},
      {"above the last record", Code(last) + 128, Code(last) + 256, BookValue},
  };
  for (const Way& way : Ways) {
    Use(way);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.name) + ": " + c.situation);
      EXPECT_EQ(db.Probe(c.code, c.mirror), c.value);
    }
  }
}

// The records are read at the first probe, not at opening; from then on the reader answers
// from what it read, whatever happens to the file in place: a mapping of a cut file would
// kill the process (SIGBUS), a rewritten one would change under the bisection.
TEST_F(DatabaseTest, FileChangedInPlaceAfterTheFirstProbeKeepsItsAnswers) {
  const size_t last = numbers_->size() - 1;
  const auto withResults = [&](uint64_t firstResult, uint64_t lastResult) {
    std::vector<uint64_t> changed = *numbers_;
    changed.front() = Code(0) | firstResult;
    changed.back() = Code(last) | lastResult;
    return Records(changed);
  };
  const std::string good = Records(*numbers_);
  struct Case {
    const char* situation;
    std::string bytes;  // what the file holds after the first probe, written in place
  } const cases[] = {
      {"rewritten with other results", withResults(5, Win)},
      {"cut to nothing (truncate, cp over it)", ""},
      {"cut to half", good.substr(0, good.size() / 2)},
      {"cut inside a record", good.substr(0, 7 * 100 + 3)},
  };
  std::vector<std::string> told;
  SetDatabaseProblemListener([&told](int, const std::string& line) { told.push_back(line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    TempProgramFolder folder;
    const fs::path file = folder.path / "books/book.8";
    WriteFile(file, good);
    cDB db(0, folder.Folder());
    // Changed before the first probe: the reader sees the file as it is then.
    {
      std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
      out << withResults(Draw, Draw);
    }
    Use(Ways[0]);
    ASSERT_EQ(Probe(db, Code(0)), 0);
    WriteFile(file, c.bytes);  // opens with O_TRUNC, as cp does
    for (const Way& way : Ways) {
      SCOPED_TRACE(way.name);
      Use(way);
      EXPECT_EQ(Probe(db, Code(0)), 0);
      EXPECT_EQ(Probe(db, Code(last / 2)), StoredValue(last / 2));
      EXPECT_EQ(Probe(db, Code(last)), 0);
      EXPECT_EQ(Probe(db, absent_), BookValue);
    }
    EXPECT_TRUE(db.IsAvailable());
  }
  EXPECT_EQ(told, std::vector<std::string>{});
  SetDatabaseProblemListener(nullptr);
}

// Cut between opening and the first probe: the reader goes on without the file, and says so
// once however often it is asked.
TEST_F(DatabaseTest, FileCutBeforeItsFirstProbeIsRefusedOnce) {
  std::vector<std::string> told;
  SetDatabaseProblemListener([&told](int, const std::string& line) { told.push_back(line); });
  TempProgramFolder folder;
  const fs::path file = folder.path / "books/book.8";
  WriteFile(file, Records(*numbers_));
  cDB db(0, folder.Folder());
  fs::resize_file(file, 7 * 1000);
  for (const Way& way : Ways) {
    SCOPED_TRACE(way.name);
    Use(way);
    EXPECT_EQ(Probe(db, Code(0)), NoValue);
  }
  EXPECT_FALSE(db.IsAvailable());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], db.Problem());
  EXPECT_NE(told[0].find(file.string() + " is not used: the file was cut"), std::string::npos) << told[0];
  SetDatabaseProblemListener(nullptr);
}

// Every file that is present but cannot be trusted is refused as a whole, with one line
// that names it and says why; a missing file is a plain miss.
TEST_F(DatabaseTest, UntrustworthyFilesAreRefusedWithTheirReason) {
  const std::string good = Records(*numbers_);
  std::string reversed(good.rbegin(), good.rend());
  std::string random(good.size(), '\0');
  std::mt19937 rng(7);
  for (char& byte : random) byte = static_cast<char>(rng());
  std::vector<uint64_t> swapped = *numbers_;
  std::swap(swapped[100], swapped[20000]);
  std::vector<uint64_t> overlong = *numbers_;
  overlong[numbers_->size() / 2] = Code(numbers_->size() / 2) | 45;  // a count no record holds
  std::vector<uint64_t> noColumn = *numbers_;
  noColumn[0] |= uint64_t{ColumnCodeCount} << 49;  // column 1 holds no content of the table
  const std::vector<uint64_t> four = {(*numbers_)[0], (*numbers_)[1], (*numbers_)[2], (*numbers_)[3]};

  enum Kind { File, Fifo, Folder, Absent };
  struct Case {
    const char* situation;
    Kind kind;
    std::string bytes;
    const char* reason;  // "" when the file is used or simply missing
  } const cases[] = {
      {"missing", Absent, "", ""},
      {"empty", File, "", "empty"},
      {"a FIFO", Fifo, "", "not a regular file"},
      {"a folder", Folder, "", "not a regular file"},
      {"truncated inside a record", File, good.substr(0, good.size() - 3), "whole number of 7-byte records"},
      {"less than one record", File, good.substr(0, 6), "whole number of 7-byte records"},
      {"zeroed", File, std::string(good.size(), '\0'), "ascending order"},
      {"reversed", File, reversed, "ascending order"},
      {"random bytes", File, random, "cannot be a position"},
      {"two records swapped", File, Records(swapped), "ascending order"},
      {"a count beyond the plies left", File, Records(overlong), "cannot be a position with 8 discs"},
      {"a column content outside the table", File, Records(noColumn), "cannot be a position"},
      {"fewer records than the index samples", File, Records(four), ""},
  };
  std::vector<std::pair<int, std::string>> told;
  SetDatabaseProblemListener([&told](int fileNumber, const std::string& line) { told.emplace_back(fileNumber, line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    told.clear();
    TempProgramFolder folder;
    const fs::path file = folder.path / "books/book.8";
    if (c.kind == File) WriteFile(file, c.bytes);
    if (c.kind == Fifo) {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);  // opening it must not wait for a writer
    }
    if (c.kind == Folder) fs::create_directory(file);
    const cDB db(0, folder.Folder());
    const bool used = c.kind == File && std::string(c.reason).empty();
    EXPECT_EQ(db.IsAvailable(), used);
    if (std::string(c.reason).empty()) {
      EXPECT_EQ(db.Problem(), "");
    } else {
      EXPECT_NE(db.Problem().find(file.string() + " is not used: "), std::string::npos) << db.Problem();
      EXPECT_NE(db.Problem().find(c.reason), std::string::npos) << db.Problem();
      EXPECT_EQ(db.Problem().find('\n'), std::string::npos);
    }
    for (const Way& way : Ways) {
      SCOPED_TRACE(way.name);
      Use(way);
      if (!used) {
        EXPECT_EQ(Probe(db, Code(0)), NoValue);
        continue;
      }
      EXPECT_EQ(db.RecordCount(), 4u);
      EXPECT_EQ(Probe(db, Code(0)), BookValue);
      EXPECT_EQ(Probe(db, Code(1)), -BookValue);
      EXPECT_EQ(Probe(db, Code(2)), 0);
      EXPECT_EQ(Probe(db, Code(3)), 0);
      EXPECT_EQ(Probe(db, Code(4)), BookValue);  // not stored
    }
    // Told once, however often the reader is asked.
    using Told = std::vector<std::pair<int, std::string>>;
    const Told expected = std::string(c.reason).empty() ? Told{} : Told{{0, db.Problem()}};
    EXPECT_EQ(told, expected);
  }
  SetDatabaseProblemListener(nullptr);
}

TEST_F(DatabaseTest, EachReaderOpensItsOwnFile) {
  TempProgramFolder folder;
  WriteFile(folder.path / "books/book.10", Records({(*numbers_)[1]}));
  const cDB book8(0, folder.Folder()), book10(1, folder.Folder()), book12(2, folder.Folder());
  EXPECT_FALSE(book8.IsAvailable());
  EXPECT_TRUE(book10.IsAvailable());
  EXPECT_FALSE(book12.IsAvailable());
  EXPECT_EQ(Probe(book10, Code(1)), -BookValue);
  EXPECT_EQ(Probe(book12, Code(1)), NoValue);
}

}  // namespace
