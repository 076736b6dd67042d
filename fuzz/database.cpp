// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The position-database reader on any file contents, held to the file's own size and
// checksum, so that what is tried is the check of the records (shipped_database.cpp tries
// the check of the shipped files). Input: one byte picks the file (8, 10 or 12 discs) and
// whether the index may answer, sixteen bytes give two position codes, the rest is the file.
// A file the reader takes must be one its bisection can rely on (codes strictly rising) and
// hold positions of its disc count only, and then every answer is the one a linear search of
// the same bytes gives; a refused file answers nothing known.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/position.h"
#include "engine/services/data_file_check.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "fuzz/book_reference.h"
#include "fuzz/program_folder.h"
#include "fuzz/require.h"

using fuzz::Require;

namespace {

// The result of the first record holding `code`, searched record by record; -1 when none does.
int LinearSearch(std::string_view file, uint64_t code) {
  for (size_t at = 0; at + 7 <= file.size(); at += 7) {
    const uint64_t n = fuzz::LearnedRecordNumber(reinterpret_cast<const unsigned char*>(file.data()) + at);
    if (n >> 7 == code >> 7) return static_cast<int>(n & 0x7F);
  }
  return -1;
}

int Expected(std::string_view file, uint64_t code, uint64_t mirror) {
  int result = LinearSearch(file, code);
  if (result < 0) result = LinearSearch(file, mirror);
  if (result < 0) return BookValue;
  if ((result & 0x3F) == 44) return 0;
  return (result & 64) ? BookValue : -BookValue;
}

// The discs of the position in a record, read from its seven column fields (each a column
// content of the position code's table); -1 when a field names no content.
int Discs(uint64_t number) {
  int discs = 0;
  for (int column = 0; column < 7; ++column) {
    const uint64_t field = (number >> (7 * (column + 1))) & 0x7F;
    if (field >= ColumnCodeCount) return -1;
    const std::string& text = ColumnCodeText(static_cast<int>(field));
    discs += static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c != '0'; }));
  }
  return discs;
}

bool AllOfDiscs(std::string_view file, int discs) {
  for (size_t at = 0; at + 7 <= file.size(); at += 7)
    if (Discs(fuzz::LearnedRecordNumber(reinterpret_cast<const unsigned char*>(file.data()) + at)) != discs)
      return false;
  return true;
}

bool StrictlyRising(std::string_view file) {
  for (size_t at = 7; at + 7 <= file.size(); at += 7) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (fuzz::LearnedRecordNumber(bytes + at) >> 7 <= fuzz::LearnedRecordNumber(bytes + at - 7) >> 7) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 17) return 0;
  ProgramFolder = fuzz::HarnessFolder();
  const int fileNumber = data[0] % 3;
  Options.DatabaseCache = (data[0] & 4) != 0;
  MainEngine.MoveCount = (data[0] & 8) ? 0 : 2;  // the index answers only searches from the first plies
  uint64_t codes[2];
  std::memcpy(codes, data + 1, sizeof codes);
  const std::string_view contents(reinterpret_cast<const char*>(data) + 17, size - 17);
  fuzz::WriteWholeFile(ProgramFolder + DatabaseFileName(fileNumber), contents);

  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(contents.data()), contents.size());
  const std::string name = DatabaseFileName(fileNumber);
  const cDB db(fileNumber, ProgramFolder, {name, cDB::RecordSize, contents.size() / 7, DataChecksum(bytes)});
  const bool available = db.IsAvailable();
  if (available) {
    Require(db.RecordCount() == contents.size() / cDB::RecordSize, "a record count not from the size");
    Require(contents.size() % cDB::RecordSize == 0 && StrictlyRising(contents), "a file taken that is not sorted");
    Require(AllOfDiscs(contents, 8 + 2 * fileNumber), "a file taken with a record of another disc count");
  }
  // The stored codes themselves as well as the given ones, so that hits are tried, not only misses.
  uint64_t stored[2] = {codes[0], codes[1]};
  if (contents.size() >= 7) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    stored[0] = fuzz::LearnedRecordNumber(bytes + (codes[0] % (contents.size() / 7)) * 7);
    stored[1] = fuzz::LearnedRecordNumber(bytes + (contents.size() / 7 - 1) * 7);
  }
  for (const auto& [code, mirror] :
       {std::pair{codes[0], codes[1]}, std::pair{codes[1], codes[0]}, std::pair{codes[0], codes[0]},
        std::pair{stored[0], codes[1]}, std::pair{codes[1], stored[1]}}) {
    const int value = db.Probe(code, mirror);
    Require(value == (available ? Expected(contents, code, mirror) : NoValue),
            "a database answer the file does not give");
  }
  MainEngine.MoveCount = 0;
  return 0;
}
