// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/position_file.h"

#include <filesystem>

#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"

namespace {

// Goes by the entries, not by MoveCount, so moves taken back but still in the record are included;
// the first entry with column 0 ends it.
std::string RecordDigits() {
  std::string digits;
  for (const MoveRecordEntry& entry : MainEngine.MoveRecord) {
    if (entry.column == 0) break;
    digits += static_cast<char>('0' + entry.column);
  }
  return digits;
}

}  // namespace

std::string FormatPositionFile() { return PositionFileHeader + RecordDigits(); }

std::string FormatAutosaveLine(char result) { return RecordDigits() + result + '\n'; }

std::string WithPositionExtension(const std::string& name) {
  // Only the file's own name counts: "/home/anna.berger/game" has no extension yet.
  const std::string fileName = std::filesystem::path(name).filename().string();
  // A dot anywhere in the name counts, so "game.v2" gets no extension.
  if (fileName.find('.') != std::string::npos) return name;
  return name + std::string(PositionFileExtension);
}

bool PositionFileReplay::Read(char byte) {
  // Once stopped, further bytes are not even counted, so BytesRead stays at the byte that ended
  // the reading.
  if (status_ != PositionReadStatus::Reading) return false;
  ++bytesRead_;
  if (bytesRead_ == 1) {
    // The header's value has no effect: yellow always moves first.
    if (byte < '0' || byte > '9') status_ = PositionReadStatus::BadHeader;
    return status_ == PositionReadStatus::Reading;
  }
  // Comes before DropSlot, which looks at the board's cells by column and does no range check
  // itself.
  if (byte < '1' || byte > '7') {
    status_ = PositionReadStatus::BadMove;
    return false;
  }
  const int column = byte - '0';
  // After a four this still tests the board as the win left it, since the later moves are not
  // placed.
  const int slot = DropSlot(column);
  if (slot == 0) {
    status_ = PositionReadStatus::FullColumn;
    return false;
  }
  if (!MainEngine.GameOver) {
    game_.ApplyMove(column);
  }
  // The 42nd disc ends reading with false although nothing failed; bytes after it are never
  // examined.
  if (MainEngine.MoveCount >= MaxMoves) status_ = PositionReadStatus::Loaded;
  return status_ == PositionReadStatus::Reading;
}

PositionReadStatus PositionFileReplay::Finish() {
  // An error status is kept; an empty file counts as loaded, with no move played.
  if (status_ == PositionReadStatus::Reading) status_ = PositionReadStatus::Loaded;
  return status_;
}

// For example "2448" drops two discs into column 4 (slots 6 and 5), then stops at '8' with BadMove
// and both discs still on the board.
PositionReadStatus ReplayPositionFile(std::string_view bytes, GameRecord& game) {
  PositionFileReplay replay(game);
  for (const char byte : bytes)
    if (!replay.Read(byte)) break;
  return replay.Finish();
}
