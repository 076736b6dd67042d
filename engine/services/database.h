// cDB: reader of one position database, the proven results of positions with 8, 10 or 12
// discs. A file is a sorted run of 7-byte records; a record's number N is the position
// code plus the result in its low 7 bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Record counts the delivered files hold. The reader trusts the file's own size instead,
// because databases generated for this program hold other counts.
constexpr uint32_t DatabaseRecordCounts[3] = {28693, 247968, 1735945};

// "books/book.8", "books/book.10", "books/book.12" for file numbers 0, 1, 2.
std::string DatabaseFileName(int fileNumber);

class cDB {
 public:
  static constexpr int SampleCount = 5000;
  static constexpr int RecordSize = 7;

  // Opens <programFolder>/books/book.<8 + 2 fileNumber> and reads its index; a missing,
  // unreadable or empty file leaves the reader unavailable.
  cDB(int fileNumber, const std::string& programFolder);
  ~cDB();
  cDB(const cDB&) = delete;
  cDB& operator=(const cDB&) = delete;

  // Result of the position with this code or, failing that, its mirror code, for the side
  // to move: +850 won, -850 not won, 0 drawn, +850 when neither code is stored, and
  // NoValue (1020) when the reader is unavailable or the file cannot be read.
  int Probe(uint64_t code, uint64_t mirrorCode) const;

  bool IsAvailable() const { return available_; }
  uint64_t RecordCount() const { return recordCount_; }

 private:
  struct Sample {
    uint64_t number;
    uint64_t record;
  };
  enum class Search { Found, Missing, ReadError };

  bool ReadRecord(uint64_t record, uint64_t& number) const;
  Search FileBisection(uint64_t a, uint64_t b, uint64_t key, uint64_t& number) const;
  Search IndexBisection(uint64_t key, uint64_t& number) const;
  Search Find(uint64_t key, bool useIndex, uint64_t& number) const;

  int fd_ = -1;
  bool available_ = false;
  bool compatibility_ = false;  // 32-bit process on a 64-bit system; never so here
  uint64_t recordCount_ = 0;
  std::vector<Sample> samples_;
};
