// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped book.8 changed the ways a hostile or careless hand changes a file (cut, a slice
// of it or of book.10, records exchanged, bytes changed, inserted or removed), then read
// through cDB as the program reads it. Every such file must be refused, with a line naming
// it, or be the intact file and answer as it does: the reader may never answer from records
// that are not the ones that were proven. Input: a run of edits, 8 bytes each (the kind, then
// numbers that place it), and two position codes for probes beyond the stored ones.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/position.h"
#include "engine/services/database.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "fuzz/program_folder.h"
#include "fuzz/require.h"

using fuzz::Require;

namespace {

const std::string ShippedFolder = std::string(KORBALT_SOURCE_DIR) + "/data/";

std::string ReadShipped(int fileNumber) {
  std::ifstream in(ShippedFolder + DatabaseFileName(fileNumber), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Shipped {
  std::string book8 = ReadShipped(0);
  std::string book10 = ReadShipped(1);
  std::unique_ptr<cDB> intact = std::make_unique<cDB>(0, ShippedFolder);
};

const Shipped& Files() {
  static const Shipped files;
  Require(!files.book8.empty() && !files.book10.empty() && files.intact->IsAvailable(),
          "the shipped book.8 and book.10 are needed");
  return files;
}

uint32_t Number(const uint8_t* bytes) {
  uint32_t n;
  std::memcpy(&n, bytes, sizeof n);
  return n;
}

// One edit of `file`; `a` and `b` place it (taken modulo what fits).
void Edit(std::string& file, uint8_t kind, uint16_t a, uint32_t b) {
  const Shipped& shipped = Files();
  const size_t size = std::max<size_t>(file.size(), 1);
  switch (kind % 8) {
    case 0:  // cut, often to whole records (truncate -s)
      file.resize(kind & 8 ? b % size / 7 * 7 : b % size);
      break;
    case 1: {  // a slice of book.8 or book.10 in its place
      const std::string& source = kind & 8 ? shipped.book10 : shipped.book8;
      const size_t start = b % source.size() / (kind & 16 ? 1 : 7) * (kind & 16 ? 1 : 7);
      const size_t length = std::min<size_t>(source.size() - start, 7 * (1 + a % 32768));
      file = source.substr(start, length);
      break;
    }
    case 2: {  // two records exchanged
      if (file.size() < 14) break;
      const size_t records = file.size() / 7;
      const size_t i = b % records, j = (b / 7 + a) % records;
      std::swap_ranges(file.begin() + 7 * i, file.begin() + 7 * i + 7, file.begin() + 7 * j);
      break;
    }
    case 3:  // one byte changed
    case 4:
      if (!file.empty()) file[b % file.size()] ^= static_cast<char>(a == 0 ? 1 : a);
      break;
    case 5:  // bytes inserted
      file.insert(b % (file.size() + 1), std::string(1 + a % 14, static_cast<char>(a >> 8)));
      break;
    case 6:  // bytes removed
      if (!file.empty()) file.erase(b % file.size(), 1 + a % 14);
      break;
    case 7:  // book.10 over it, whole
      if (kind & 8) file = shipped.book10;
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 16) return 0;
  const Shipped& shipped = Files();
  uint64_t codes[2];
  std::memcpy(codes, data, sizeof codes);
  std::string file = shipped.book8;
  for (size_t at = 16; at + 8 <= size && at < 16 + 8 * 8; at += 8)
    Edit(file, data[at], static_cast<uint16_t>(data[at + 1] | data[at + 2] << 8), Number(data + at + 4));

  ProgramFolder = fuzz::HarnessFolder();
  const std::string path = ProgramFolder + DatabaseFileName(0);
  fuzz::WriteWholeFile(path, file);
  Options.DatabaseCache = (data[0] & 1) != 0;
  MainEngine.MoveCount = (data[0] & 2) ? 0 : 2;
  const cDB db(0, ProgramFolder);
  if (db.IsAvailable()) {
    Require(file == shipped.book8, "a file taken that is not the shipped one");
  } else {
    Require(db.Problem().rfind(path + " is not used: ", 0) == 0, "a refusal that does not name the file");
  }
  // Stored codes (from the intact file, so hits are tried) and the given ones.
  const auto* records = reinterpret_cast<const unsigned char*>(shipped.book8.data());
  const size_t count = shipped.book8.size() / 7;
  for (const uint64_t code : codes) {
    const uint64_t stored = [&] {
      const unsigned char* r = records + 7 * (code % count);
      const uint64_t high = uint64_t{r[0]} | uint64_t{r[1]} << 8 | uint64_t{r[2]} << 16;
      const uint64_t low = uint64_t{r[3]} | uint64_t{r[4]} << 8 | uint64_t{r[5]} << 16 | uint64_t{r[6]} << 24;
      return (high << 32 | low) & ~uint64_t{0x7F};
    }();
    for (const uint64_t probe : {code, stored}) {
      const uint64_t mirror = MirrorPositionCode(probe & ~uint64_t{0x7F});
      const int value = db.Probe(probe, mirror);
      Require(value == (db.IsAvailable() ? shipped.intact->Probe(probe, mirror) : NoValue),
              "an answer that is not the intact file's");
    }
  }
  MainEngine.MoveCount = 0;
  return 0;
}
