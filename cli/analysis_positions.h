// What the analysis commands of korbalt-cli (evaluate, solve) share: setting up each
// position and answering one that cannot be analysed.
#pragma once

#include <string>

#include "dispatch.h"

// Plays MOVES into the shared position; answers an empty text, or why the position cannot be
// analysed (a bad game, a game already won, a full board).
std::string SetUpAnalysedPosition(const std::string& moves);

// The error answer on the output (a JSON object or a text line) and a sentence on the error
// stream, naming the command.
void AnswerPositionError(CliContext& context, const std::string& command, const std::string& moves,
                         const std::string& sentence);

// MOVES as the text answers show it: "-" for the empty board.
inline std::string ShownMoves(const std::string& moves) { return moves.empty() ? "-" : moves; }
