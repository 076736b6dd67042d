// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// cDB: reader of one position database, the proven results of positions with 8, 10 or 12
// discs. A file is a sorted run of 7-byte records; a record's number N is the position
// code plus the result in its low 7 bits.
//
// The file is opened at construction and read whole into memory at the first probe or the
// first question about it (IsAvailable, Problem), whichever thread asks first; every probe
// bisects that copy. A copy, not a mapping: a file cut or rewritten in place while the
// program runs (truncate, cp over it, rsync --inplace) would make a mapping fault (SIGBUS)
// or change under a bisection; the copy keeps answering from the records as they were read.
// The whole file is checked once it is read, so the bisection can rely on every record: its
// record count and checksum against the file the program ships (data_file_check.h), then
// every record's form, disc count and order. A file that fails is refused once, with a line
// naming it; the engine then searches what the file would have answered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/data_file_check.h"

// "books/book.8", "books/book.10", "books/book.12" for file numbers 0, 1, 2, and the
// exact-score opening database "books/exact.8" for ExactScoreFileNumber.
constexpr int ExactScoreFileNumber = 3;
std::string DatabaseFileName(int fileNumber);

// Told once per reader when it refuses a file that is present: the file number (0, 1, 2) and
// the reader's Problem() line. Called on the thread that found the problem, which may be the
// engine thread; the command-line tool prints the line, the window shows it in its status bar.
using DatabaseProblemListener = std::function<void(int fileNumber, const std::string& line)>;
void SetDatabaseProblemListener(DatabaseProblemListener listener);
// Tells the listener, if there is one, of a refused file.
void TellDatabaseProblem(int fileNumber, const std::string& line);

class cDB;

// The readers the engine and its commands ask, for 8, 10 and 12 discs. The engine thread
// object owns the readers and sets these; a null entry cannot answer. The search reaches
// them through ProbePositionDatabase, the probe the main engine is made with
// (engine/core/search_options.h).
extern const cDB* PositionDatabase[3];

// The answer of PositionDatabase[index] (8, 10, 12 discs) for a position code and its mirror:
// NoValue when that reader is missing or cannot answer.
int ProbePositionDatabase(int index, uint64_t code, uint64_t mirrorCode);

class cDB {
 public:
  static constexpr int SampleCount = 5000;
  static constexpr int RecordSize = 7;

  // Opens <programFolder>/books/book.<8 + 2 fileNumber>, which must be the file the program
  // ships. A missing file leaves the reader unavailable without a problem; anything else that
  // cannot serve (not a regular file, another size or checksum than the shipped file,
  // unreadable, cut before it was read, a record out of order or of another disc count)
  // leaves it unavailable with a Problem(). Never blocks: a FIFO or a device in the file's
  // place is refused.
  cDB(int fileNumber, const std::string& programFolder);
  // The same for a file that must pass `expected` instead (a database made for a test).
  cDB(int fileNumber, const std::string& programFolder, const DataFileCheck& expected);
  ~cDB();
  cDB(const cDB&) = delete;
  cDB& operator=(const cDB&) = delete;

  // Result of the position with this code or, failing that, its mirror code, for the side
  // to move: +850 won, -850 not won, 0 drawn, +850 when neither code is stored, and
  // NoValue (1020) when the reader is unavailable.
  int Probe(uint64_t code, uint64_t mirrorCode) const;
  // The same answer, for the exact solver's threads: reads nothing of the shared position.
  int ProbeFromSolver(uint64_t code, uint64_t mirrorCode) const;

  // The file was read whole and passed the check: the expected size and checksum, strictly
  // ascending codes, and every record one a database of this disc count can hold.
  bool IsAvailable() const;
  // Why a file that is present is not used, as one line naming the file ("" when it is used
  // or absent).
  const std::string& Problem() const;
  uint64_t RecordCount() const { return recordCount_; }
  int Discs() const { return discs_; }

 private:
  struct Sample {
    uint64_t number;
    uint64_t record;
  };
  enum class Search { Found, Missing };

  void ReadAndCheck() const;
  bool ReadRecords() const;
  bool IsTheExpectedFile() const;
  bool CheckRecords() const;
  void TakeSamples() const;
  void Refuse(const std::string& why) const;
  uint64_t Number(uint64_t record) const;
  Search FileBisection(uint64_t a, uint64_t b, uint64_t key, uint64_t& number) const;
  Search IndexBisection(uint64_t key, uint64_t& number) const;
  Search Find(uint64_t key, bool useIndex, uint64_t& number) const;
  int ProbeBy(uint64_t code, uint64_t mirrorCode, bool indexWanted) const;

  int fileNumber_ = 0;
  std::string name_;  // the path, as the user would look for the file
  int discs_ = 0;
  uint64_t recordCount_ = 0;    // from the size at opening
  bool compatibility_ = false;  // 32-bit process on a 64-bit system; never so here
  DataFileCheck expected_;

  // Set once, by whichever thread first needs the records; read-only afterwards.
  mutable std::once_flag sampled_;
  mutable int fd_ = -1;  // open from construction until the records are read
  // The file's bytes, in memory of their own (see ReadRecords).
  struct FreeRecords {
    void operator()(unsigned char* bytes) const;
  };
  mutable std::unique_ptr<unsigned char[], FreeRecords> records_;
  mutable bool available_ = false;
  mutable std::string problem_;
  mutable std::vector<Sample> samples_;
};
