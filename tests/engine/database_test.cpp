// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/database.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/position.h"
#include "engine/services/data_file_check.h"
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
  // A yellow disc under a red one in columns 1, 2, 3, 5 and 7: the column content "12" is the
  // 26th of the table (index 25), at bits 49, 42, 35, 21 and 7.
  SetUpBoard({".......", ".......", ".......", ".......", "RRR.R.R", "YYY.Y.Y"});
  const uint64_t code = MainEngine.ComputePositionCode();
  const uint64_t stack = 25;
  ASSERT_EQ(code, stack << 49 | stack << 42 | stack << 35 | stack << 21 | stack << 7);
  TempProgramFolder folder;
  // The record of that code with result 3 (a loss for the side to move).
  const std::string record("\xc8\x64\x32\x83\x0c\x20\x03", 7);
  WriteFile(folder.path / "books/book.10", record);
  cDB db(1, folder.Folder(), FixtureCheck(1, record));
  ASSERT_TRUE(db.IsAvailable()) << db.Problem();
  for (const Way& way : Ways) {
    SCOPED_TRACE(way.name);
    Use(way);
    EXPECT_EQ(db.Probe(code, MirrorPositionCode(code)), -BookValue);
  }
}

TEST_F(DatabaseTest, AnswersByBothBisections) {
  TempProgramFolder folder;
  WriteFile(folder.path / "books/book.8", Records(*numbers_));
  cDB db(0, folder.Folder(), FixtureCheck(0, Records(*numbers_)));
  ASSERT_TRUE(db.IsAvailable());
  EXPECT_EQ(db.RecordCount(), numbers_->size());  // more than the 28 922 book.8 is delivered with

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
    cDB db(0, folder.Folder(), FixtureCheck(0, withResults(Draw, Draw)));
    // Changed before the first probe: the reader sees the file as it is then (and holds that
    // to the expected checksum).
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
  cDB db(0, folder.Folder(), FixtureCheck(0, Records(*numbers_)));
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
  std::mt19937 positions(12);
  std::vector<uint64_t> tenDiscs = *numbers_;
  tenDiscs[700] = RandomPositionCode(positions, 10);  // a record of book.10 among those of book.8
  std::sort(tenDiscs.begin(), tenDiscs.end());
  // Eight discs, all yellow: two in each of columns 1 to 4.
  uint64_t yellowOnly = 0;
  for (int shift : {49, 42, 35, 28}) yellowOnly |= uint64_t(ColumnCodeIndex("110000")) << shift;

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
      {"truncated inside a record", File, good.substr(0, good.size() - 3), "no whole number of records"},
      {"less than one record", File, good.substr(0, 6), "no whole number of records"},
      {"zeroed", File, std::string(good.size(), '\0'), "cannot be a position with 8 discs"},
      {"reversed", File, reversed, "cannot be a position with 8 discs"},
      {"random bytes", File, random, "cannot be a position"},
      {"two records swapped", File, Records(swapped), "ascending order"},
      {"a count beyond the plies left", File, Records(overlong), "cannot be a position with 8 discs"},
      {"a column content outside the table", File, Records(noColumn), "cannot be a position"},
      {"a record of ten discs", File, Records(tenDiscs), "cannot be a position with 8 discs"},
      {"eight discs of one colour", File, Records({yellowOnly | Draw}), "cannot be a position with 8 discs"},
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
    // Held to its own size and checksum, so that the checks of the records are what refuses it.
    const cDB db(0, folder.Folder(), FixtureCheck(0, c.bytes));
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
  std::mt19937 rng(10);
  const uint64_t code = RandomPositionCode(rng, 10);
  const std::string bytes = Records({code | 5});
  WriteFile(folder.path / "books/book.10", bytes);
  const cDB book8(0, folder.Folder()), book10(1, folder.Folder(), FixtureCheck(1, bytes)), book12(2, folder.Folder());
  EXPECT_FALSE(book8.IsAvailable());
  EXPECT_TRUE(book10.IsAvailable());
  EXPECT_FALSE(book12.IsAvailable());
  EXPECT_EQ(Probe(book10, code), -BookValue);
  EXPECT_EQ(Probe(book12, code), NoValue);
}

// The shipped files pass, and nothing else passes in their place: each attack of a hostile or
// careless hand leaves a file of whole, ordered records of the right depth that the checks
// of form accept. The checksums the program ships are held against the files here.
TEST(ShippedDatabases, OnlyTheShippedFilePassesInItsPlace) {
  const fs::path shipped = fs::path(KORBALT_SOURCE_DIR) / "data";
  std::string files[3];
  for (int i = 0; i < 3; ++i) {
    std::ifstream in(shipped / DatabaseFileName(i), std::ios::binary);
    files[i].assign(std::istreambuf_iterator<char>(in), {});
    if (files[i].empty()) GTEST_SKIP() << DatabaseFileName(i) << " is missing";
    const DataFileCheck* check = ShippedDataFile(DatabaseFileName(i));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->records * 7, files[i].size()) << check->name;
    EXPECT_EQ(check->checksum, FixtureCheck(i, files[i]).checksum) << check->name;
    const cDB db(i, shipped.string() + "/");
    EXPECT_TRUE(db.IsAvailable()) << db.Problem();
  }
  const std::string& book12 = files[2];
  std::string oneResult = book12;
  oneResult[7 * 1000 + 3] ^= 0x40;  // the win bit of one record's result
  // The results of two neighbouring records that differ, exchanged.
  std::string swappedResults = book12;
  size_t k = 7 * 5 + 3;
  while (book12[k] == book12[k + 7]) k += 7;
  std::swap(swappedResults[k], swappedResults[k + 7]);
  const struct {
    const char* attack;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"cut to whole records (truncate -s 6075804)", book12.substr(0, 6075804), "holds 867972 records"},
      {"book.10 copied over it", files[1], "holds 247968 records"},
      {"a slice from the middle", book12.substr(7 * 400000, 7 * 800000), "holds 800000 records"},
      {"grown by a record", book12 + book12.substr(0, 7), "holds 1735946 records"},
      {"one result changed in place", oneResult, "checksum"},
      {"two results swapped", swappedResults, "checksum"},
  };
  std::vector<std::string> told;
  SetDatabaseProblemListener([&told](int, const std::string& line) { told.push_back(line); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attack);
    told.clear();
    TempProgramFolder folder;
    WriteFile(folder.path / "books/book.12", c.bytes);
    const cDB db(2, folder.Folder());
    EXPECT_FALSE(db.IsAvailable());
    EXPECT_EQ(db.Probe(0, 0), NoValue);
    EXPECT_NE(db.Problem().find((folder.path / "books/book.12").string() + " is not used: "), std::string::npos)
        << db.Problem();
    EXPECT_NE(db.Problem().find(c.reason), std::string::npos) << db.Problem();
    EXPECT_EQ(told, std::vector<std::string>{db.Problem()});
  }
  SetDatabaseProblemListener(nullptr);
}

// Whatever changes within one 8-byte word changes the checksum; so do the length and the
// order of the words.
TEST(DataChecksum, EveryChangeOfOneWordAndOfTheLengthShows) {
  std::mt19937 rng(5);
  std::vector<unsigned char> bytes(1001);
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(rng());
  const uint64_t sum = DataChecksum(bytes);
  for (size_t at = 0; at < bytes.size(); ++at) {
    for (const unsigned char flip : {0x01, 0x80, 0xFF}) {
      bytes[at] ^= flip;
      EXPECT_NE(DataChecksum(bytes), sum) << at << " " << int(flip);
      bytes[at] ^= flip;
    }
  }
  EXPECT_NE(DataChecksum(std::span(bytes).first(1000)), sum);
  std::vector<unsigned char> longer = bytes;
  longer.push_back(0);
  EXPECT_NE(DataChecksum(longer), sum);
  // Neighbouring words, and words four apart (summed in the same order of steps).
  for (const int apart : {8, 32}) {
    std::vector<unsigned char> swapped = bytes;
    std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + apart);
    EXPECT_NE(DataChecksum(swapped), sum) << apart;
  }
  EXPECT_EQ(DataChecksum(bytes), sum);
}

}  // namespace
