// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ".4gp" position file and the autosave line, without any file access: a position file
// is the header digit "2" followed by the column digit of every used record entry; loading
// drops each disc into its column, so the record, the board, the keys and the side to move
// come out exactly as if the moves had been played.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class GameRecord;

// FirstPlayer (always 1, yellow) plus one.
constexpr char PositionFileHeader = '2';
constexpr std::string_view PositionFileExtension = ".4gp";

// Header and column digits of the whole used record: the moves on the board and the RedoTail.
std::string FormatPositionFile();

// The autosave line of a finished game: the record's column digits, the result character
// ('+' yellow won, '-' red won, '=' drawn) and a line feed.
std::string FormatAutosaveLine(char result);

// A file name without any dot gets ".4gp"; one with a dot stays as typed. Dots in the
// folder part do not count.
std::string WithPositionExtension(const std::string& name);

enum class PositionReadStatus {
  Reading,     // more bytes are welcome
  Loaded,      // complete: the end of the file, or the 42nd disc
  BadHeader,   // the first byte is not a decimal digit
  BadMove,     // a move byte is not a column digit "1" to "7"
  FullColumn,  // a move into a column that is already full
};

inline bool IsReadError(PositionReadStatus status) {
  return status == PositionReadStatus::BadHeader || status == PositionReadStatus::BadMove ||
         status == PositionReadStatus::FullColumn;
}

// Plays a position file's bytes into `game`, which the caller has just started anew. Fed one
// byte at a time, so a file of any length is read without holding it. Moves after a four are
// read and checked but not played; a read error keeps the moves played before it.
class PositionFileReplay {
 public:
  explicit PositionFileReplay(GameRecord& game) : game_(game) {}

  // Takes the next byte; answers false once reading stops (complete or at an error).
  bool Read(char byte);
  // The end of the file: a replay still reading is complete.
  PositionReadStatus Finish();

  PositionReadStatus Status() const { return status_; }
  // Bytes taken so far, the header included; at an error, the offending byte's offset + 1.
  std::size_t BytesRead() const { return bytesRead_; }

 private:
  GameRecord& game_;
  PositionReadStatus status_ = PositionReadStatus::Reading;
  std::size_t bytesRead_ = 0;
};

// Replays a whole file held in memory (tests, short files).
PositionReadStatus ReplayPositionFile(std::string_view bytes, GameRecord& game);
