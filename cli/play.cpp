// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/play.h"

#include <istream>
#include <ostream>

#include "cli/console_language.h"
#include "cli/json_text.h"
#include "engine/core/position.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/status_text.h"
#include "game/game_record.h"

namespace {

// The status bar of the shell: the first field's texts of one action, printed after it.
std::string* StatusLine = nullptr;

void CaptureStatus(const std::string& text) {
  // Empty texts are skipped so that clearing the field does not wipe out the message of the same
  // action; of several messages the last one stays.
  if (StatusLine && !text.empty()) *StatusLine = text;
}

// Installs the capture for the lifetime of a shell and restores the previous sink after.
class StatusCapture {
 public:
  // The old sink is copied before it is replaced. The line is kept only as a pointer, so the
  // string has to outlive this object.
  explicit StatusCapture(std::string& line) : previous_(StatusTexts) {
    StatusLine = &line;
    StatusTexts = StatusTextSink{CaptureStatus, nullptr};
  }
  ~StatusCapture() {
    // The sink goes back first, so CaptureStatus is no longer installed when its target is
    // dropped.
    StatusTexts = previous_;
    StatusLine = nullptr;
  }
  StatusCapture(const StatusCapture&) = delete;
  StatusCapture& operator=(const StatusCapture&) = delete;

 private:
  StatusTextSink previous_;
};

void PrintState(std::ostream& out, std::string& status) {
  out << '\n' << BoardAsText();
  if (!status.empty()) out << status << '\n';
  // Cleared once shown, or the next action without a message would repeat it.
  status.clear();
  // Tested before the full board: a four made with the last disc meets both conditions and is
  // reported as a finished game.
  if (MainEngine.GameOver)
    out << Say("Game over: b takes a move back, n starts a new game.") << '\n';
  else if (MainEngine.MoveCount == MaxMoves)
    out << Say("The board is full: b takes a move back, n starts a new game.") << '\n';
  else
    out << (MainEngine.SideToMove ? Say("Yellow (Y) to move, disc {}.", {std::to_string(MainEngine.MoveCount + 1)})
                                  : Say("Red (R) to move, disc {}.", {std::to_string(MainEngine.MoveCount + 1)}))
        << '\n';
  out << std::flush;
}

}  // namespace

std::string BoardAsText() {
  std::string text;
  // Slot 1 is the top row, so counting upwards prints the board the right way up, above its column
  // numbers.
  for (int slot = 1; slot <= 6; ++slot) {
    for (int column = 1; column <= 7; ++column) {
      const int cell = MainEngine.Cell(column, slot);
      text += column == 1 ? "" : " ";
      text += cell == Yellow ? 'Y' : cell == Red ? 'R' : '.';
    }
    text += '\n';
  }
  text += "1 2 3 4 5 6 7\n";
  return text;
}

int PlayShell(std::istream& in, std::ostream& out, std::ostream& err) {
  // Declared before the capture and so destroyed after it, which keeps the captured pointer valid
  // throughout.
  std::string status;
  StatusCapture capture(status);
  NullGameView view;
  GameRecord record(view);

  ResetGameState();
  out << Say("Two players, one board. Type a column 1-7, b (back), f (forward), n (new game) or q (quit).") << '\n';
  PrintState(out, status);

  std::string word;
  // Input is taken word by word, not line by line: "4 4 3" on one line is three actions, with the
  // board printed after each. End of input ends the shell like q.
  while (out && in >> word) {  // a game shown nowhere is not played on
    if (word == "q") break;
    if (word == "n") {
      ResetGameState();
      // Set after the reset, so it replaces whatever status the reset may have left.
      status = MessageText("_newgame");
    } else if (word == "b") {
      if (MainEngine.MoveCount == 0) {
        err << Say("Nothing to take back.") << '\n';
        continue;
      }
      record.TakeBack();
    } else if (word == "f") {
      // MoveRecord counts from 0, so the entry at MoveCount is the next move: after three moves,
      // entry 3 holds the one taken back, if there is one. A full board has no next move and is
      // ruled out before the lookup.
      if (MainEngine.MoveCount == MaxMoves || IsEmptyEntry(MainEngine.MoveRecord[MainEngine.MoveCount])) {
        err << Say("Nothing to replay: no move was taken back.") << '\n';
        continue;
      }
      record.ReplayNextMove();
    } else if (word.size() == 1 && word[0] >= '1' && word[0] <= '7') {
      const int column = word[0] - '0';
      // As a board click: a finished game and a full column refuse the disc before any key changes.
      if (MainEngine.GameOver) {
        err << Say("The game is over: b takes a move back, n starts a new game.") << '\n';
        continue;
      }
      // The landing slot runs from 1 to 6, which leaves 0 to mean a full column.
      const int slot = DropSlot(column);
      if (slot == 0) {
        err << Say("Column {} is full.", {std::to_string(column)}) << '\n';
        continue;
      }
      record.ApplyMove(column);
    } else {
      err << Say("Not understood: \"{}\". Type a column 1-7, b (back), f (forward), n (new game) or q (quit).", {word})
          << '\n';
      continue;
    }
    // Only accepted actions get here; each refusal above continues the loop, so its message
    // appears without a new board.
    PrintState(out, status);
  }
  return 0;
}

int RunPlay(CliContext& context, const std::vector<std::string>& args) {
  if (!args.empty()) {
    context.err << Say("korbalt-cli play takes no arguments; it reads its moves from standard input.") << '\n';
    return 2;
  }
  // The shell works on the streams it is given and returns 0 both after q and at the end of the
  // input.
  return PlayShell(context.in, context.out, context.err);
}
