// The position-database reader on any file contents. Input: one byte picks the file (8, 10
// or 12 discs) and whether the index may answer, sixteen bytes give two position codes, the
// rest is the file. Every answer is one a record can give: won, not won, drawn, or nothing
// known when the file cannot serve.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/core/position.h"
#include "fuzz/program_folder.h"
#include "fuzz/require.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 17) return 0;
  ProgramFolder = fuzz::HarnessFolder();
  const int fileNumber = data[0] % 3;
  DatabaseCache = (data[0] & 4) != 0;
  uint64_t codes[2];
  std::memcpy(codes, data + 1, sizeof codes);
  const std::string_view contents(reinterpret_cast<const char*>(data) + 17, size - 17);
  fuzz::WriteWholeFile(ProgramFolder + DatabaseFileName(fileNumber), contents);

  const cDB db(fileNumber, ProgramFolder);
  if (db.IsAvailable()) Require(db.RecordCount() == contents.size() / cDB::RecordSize, "a record count not from the size");
  for (const auto& [code, mirror] : {std::pair{codes[0], codes[1]}, std::pair{codes[1], codes[0]},
                                     std::pair{codes[0], codes[0]}}) {
    const int value = db.Probe(code, mirror);
    Require(value == BookValue || value == -BookValue || value == 0 || value == NoValue,
            "a database answer no record can give");
  }
  return 0;
}
