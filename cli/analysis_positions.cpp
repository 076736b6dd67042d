#include "analysis_positions.h"

#include <ostream>

#include "json_text.h"
#include "move_record.h"
#include "position.h"
#include "position_argument.h"

std::string SetUpAnalysedPosition(const std::string& moves) {
  std::string problem = SetUpPosition(moves);
  if (problem.empty() && GameOver) problem = "the game is over: the last move made four in a row";
  if (problem.empty() && MoveCount == MaxMoves) problem = "the board is full";
  return problem;
}

void AnswerPositionError(CliContext& context, const std::string& command, const std::string& moves,
                         const std::string& sentence) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"error\":" << JsonString(sentence) << "}\n";
  } else {
    context.out << ShownMoves(moves) << "  error: " << sentence << "\n";
  }
  context.err << "korbalt-cli " << command << ": " << ShownMoves(moves) << ": " << sentence << "\n";
}
