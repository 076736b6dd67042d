// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user-book writer and reader on any file a user book can be left with (torn by a full
// disk, written by another program, random). Input: one byte counts the moves that follow
// (each byte a column; moves that cannot be played are skipped), one byte the records to
// write (up to three, two bytes each: count, and whether the stored position is the board's
// own or the next eight bytes' code), and the rest is the file. Each write must leave the
// file's whole records as they were with the new record after them, a torn tail gone; and
// every answer must be the first matching whole record's.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/position.h"
#include "engine/services/learned_positions.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "fuzz/book_reference.h"
#include "fuzz/fuzzed_game.h"
#include "fuzz/game_check.h"
#include "fuzz/program_folder.h"
#include "game/game_record.h"

using fuzz::Require;

namespace {

std::string RecordBytes(uint64_t code, int count, bool win) {
  const uint64_t n = (code & ~uint64_t{0x7F}) | (static_cast<uint64_t>(count % 64) + (win ? 64 : 0));
  const char bytes[7] = {static_cast<char>(n >> 32), static_cast<char>(n >> 40), static_cast<char>(n >> 48),
                         static_cast<char>(n),       static_cast<char>(n >> 8),  static_cast<char>(n >> 16),
                         static_cast<char>(n >> 24)};
  return std::string(bytes, 7);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  ProgramFolder = fuzz::HarnessFolder();
  NullGameView view;
  GameRecord game(view);
  size_t at = fuzz::PlayFuzzedGame(game, data, size, 0);
  const int writes = at < size ? data[at++] % 4 : 0;
  struct Write {
    uint64_t code;
    int count;
    bool win;
  } planned[3];
  for (int w = 0; w < writes; ++w) {
    planned[w] = {MainEngine.ComputePositionCode(), 0, false};
    if (at + 2 > size) return 0;
    planned[w].count = data[at];
    planned[w].win = data[at + 1] & 1;
    const bool other = data[at + 1] & 2;
    at += 2;
    if (other) {
      if (at + 8 > size) return 0;
      std::memcpy(&planned[w].code, data + at, 8);
      at += 8;
    }
  }
  const std::string_view contents(reinterpret_cast<const char*>(data) + at, size - at);
  const std::string path = UserBookPrefix() + std::to_string(MainEngine.MoveCount);
  fuzz::WriteWholeFile(path, contents);

  std::string expected(contents);
  for (int w = 0; w < writes; ++w) {
    const Write& write = planned[w];
    const bool stored =
        WriteLearnRecord(UserBookFolder(), std::string(UserBookStem), write.code, write.count, write.win);
    Require(stored, "a record the disk had room for was not stored");
    if (MainEngine.MoveCount < 12 || write.count < 10) continue;
    expected.resize(expected.size() - expected.size() % 7);
    expected += RecordBytes(write.code, write.count, write.win);
  }
  Require(ReadWholeFile(path) == expected, "a user book that is not its whole records and the new ones");

  const uint64_t code = MainEngine.ComputePositionCode();
  for (const bool bracket : {true, false}) {
    const std::string answer = ReadBookResult("", bracket ? BookResultForm::Bracket : BookResultForm::Angle);
    Require(answer == (MainEngine.MoveCount < 12 ? "" : fuzz::UserBookAnswer(expected, code, bracket)),
            "a user-book answer that is not the first matching whole record's");
  }
  fuzz::RequireConsistentGame();
  return 0;
}
