// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared ground of the analysis tests (evaluation of all moves, win and loss search, random
// opening): a program folder of their own, a report sink that keeps the column fields, the
// user-book records as stored, and the reference solver's verdict per column.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/search.h"
#include "engine/core/search_state.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/main_engine.h"
#include "engine/services/paths.h"
#include "tests/settings/temp_folder.h"
#include "tests/support/engine_position.h"
#include "tests/support/reference_solver.h"

// RecordingSink plus the single information fields and hooks in each status and field report,
// where the window could cancel.
class AnalysisSink : public RecordingSink {
 public:
  std::array<std::string, 8> fields{"", "?", "?", "?", "?", "?", "?", "?"};
  std::function<void(const std::string&)> onStatus;
  std::function<void(int field, const std::string&)> onField;

  void InfoField(int field, const std::string& text) override {
    if (field >= 1 && field <= 7) fields[field] = text;
    if (onField) onField(field, text);
  }
  void Status(const std::string& text) override {
    RecordingSink::Status(text);
    if (onStatus) onStatus(text);
  }
};

class AnalysisTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MainEngine.ResizeTranspositionTable(20); }

  void SetUp() override {
    ProgramFolder = folder_.Path().string() + "/";
    MainEngine.ClearTranspositionTable();
    SetReportSink(&sink_);
    for (auto& database : PositionDatabase) database = nullptr;
    MainEngine.UseBook = false;
    Options.AnalysisUserBook = true;
    MainEngine.GameOver = false;
    MainEngine.StopSearch = 0;
    Flags.MoveNow = 0;
    Flags.EngineBusy = 0;
  }
  void TearDown() override { SetReportSink(nullptr); }

  TempFolder folder_;
  AnalysisSink sink_;
};

// One record of a user-book or learned-position file.
struct StoredResult {
  uint64_t code;
  int count;
  bool win;
  bool operator==(const StoredResult&) const = default;
};

// The records of work/userbook/userbook.<discs> in the program folder. A record is seven
// bytes: bits 32-39, bits 40-55, then bits 0-31 little-endian; bits 0-5 the count, bit 6 the
// win flag, bits 7-55 the position code.
inline std::vector<StoredResult> UserBookRecords(const TempFolder& folder, int discs) {
  const std::string bytes = folder.Read("work/userbook/userbook." + std::to_string(discs));
  std::vector<StoredResult> records;
  for (size_t at = 0; at + 7 <= bytes.size(); at += 7) {
    const auto byte = [&](size_t i) { return uint64_t{static_cast<unsigned char>(bytes[at + i])}; };
    const uint64_t number =
        byte(0) << 32 | byte(1) << 40 | byte(2) << 48 | byte(3) | byte(4) << 8 | byte(5) << 16 | byte(6) << 24;
    records.push_back({number & ~uint64_t{0x7F}, static_cast<int>(number & 0x3F), (number & 0x40) != 0});
  }
  return records;
}

// The position code after a disc of the side to move in `column` of the shared position.
inline uint64_t CodeAfter(int column) {
  const int slot = MainEngine.FreeCells[column];
  MainEngine.Cell(column, slot) = MainEngine.ColourToMove();
  const uint64_t code = MainEngine.ComputePositionCode();
  MainEngine.Cell(column, slot) = Empty;
  return code;
}

// The reference verdict of the move into `column` for the side to move: +1 it wins, 0 a
// draw, -1 it loses; nullopt for a full column.
inline std::optional<int> ReferenceColumnOutcome(const std::string& moves, int column) {
  auto board = reference::Board::FromMoves(moves);
  if (!board || !board->CanPlay(column - 1)) return std::nullopt;
  if (board->Wins(column - 1)) return 1;
  board->Play(column - 1);
  return -reference::Outcome(*board);
}

inline int Sign(int value) { return (value > 0) - (value < 0); }
