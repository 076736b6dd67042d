// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation of all moves with the position databases missing or damaged, one at a time,
// through korbalt-cli evaluate: every column it decides must have the sign the exact solver
// gives. A column may stay undecided; it may never be wrong. Needs the shipped databases of
// the program folder; skipped without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>

#include "cli/evaluate_command.h"
#include "engine/core/position.h"
#include "engine/services/database.h"
#include "engine/services/exact_analysis.h"
#include "engine/solver/position_code.h"
#include "engine/solver/solver.h"
#include "tests/support/run_cli.h"

namespace {

namespace fs = std::filesystem;

const fs::path ShippedBooks = fs::path(KORBALT_PROGRAM_DIR) / "books";

// Positions from the public opening sets at 7, 9 and 11 discs, and openings of 2 and 4 discs.
// "1111532" loses in five columns: with book.8 missing and book.10 present an evaluation that
// stopped short of book.10 called every column drawn.
const char* const Positions[] = {"1111532",     "2615522",     "7313245",     "265756512", "441672735", "334275644",
                                 "22144426444", "37416146447", "72122463145", "44",        "4453"};

// Damages of the form the reader refuses, and attacks that keep a file of whole, ordered
// records a database can hold, which only its record count and checksum tell: cut to whole
// records, another depth's file in its place, every result turned in place.
enum class Damage { Missing, Truncated, Zeroed, Reversed, Random, CutToWholeRecords, OtherDepth, ResultsTurned };

const char* Name(Damage damage) {
  switch (damage) {
    case Damage::Missing:
      return "missing";
    case Damage::Truncated:
      return "truncated";
    case Damage::Zeroed:
      return "zeroed";
    case Damage::Reversed:
      return "reversed";
    case Damage::Random:
      return "random";
    case Damage::CutToWholeRecords:
      return "cut to whole records";
    case Damage::OtherDepth:
      return "another depth's file";
    case Damage::ResultsTurned:
      return "results turned";
  }
  return "";
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes a damaged copy holds: cut in the middle of a record, all zero, back to front,
// or noise of the same length.
std::string Damaged(const std::string& bytes, const std::string& otherDepth, Damage damage) {
  switch (damage) {
    case Damage::CutToWholeRecords:
      return bytes.substr(0, bytes.size() / 2 / 7 * 7);
    case Damage::OtherDepth:
      return otherDepth;
    case Damage::ResultsTurned: {
      // Each record's win bit (bit 6 of its byte 3): losses become wins, and a draw's mark
      // comes and goes, which the reader reads as a draw either way.
      std::string turned = bytes;
      for (size_t at = 3; at < turned.size(); at += 7) turned[at] = static_cast<char>(turned[at] ^ 0x40);
      return turned;
    }
    case Damage::Truncated:
      return bytes.substr(0, bytes.size() / 2 / 7 * 7 + 3);
    case Damage::Zeroed:
      return std::string(bytes.size(), '\0');
    case Damage::Reversed:
      return std::string(bytes.rbegin(), bytes.rend());
    case Damage::Random: {
      std::mt19937 noise(18);
      std::string random(bytes.size(), '\0');
      for (char& byte : random) byte = static_cast<char>(noise());
      return random;
    }
    case Damage::Missing:
      break;
  }
  return "";
}

// The project's exact solver with the intact book.8 as known results, so that the openings
// are judged quickly; the databases are checked against the solver by the shipped-books test.
class Judge {
 public:
  explicit Judge(const std::string& programFolder) : book8_(0, programFolder) {
    known_.discs = uint64_t{1} << 8;
    known_.context = &book8_;
    known_.lookup = [](const void* context, const solver::Bitboard& board) {
      const uint64_t code = solver::PositionCodeOf(board);
      const int value = static_cast<const cDB*>(context)->Probe(code, solver::MirrorCode(code));
      return (value > 0) - (value < 0);
    };
    if (book8_.IsAvailable()) solver_.SetKnownResults(&known_);
  }

  // +1 the move into `column` (1..7) wins for the side to move, 0 draws, -1 loses; nullopt
  // for a full column.
  std::optional<int> ColumnSign(const std::string& moves, int column) {
    solver::Bitboard board;
    solver::ParseMoves(moves, board);
    if (!board.CanPlay(column - 1)) return std::nullopt;
    if (board.CompletesFour(column - 1)) return 1;
    board.PlayColumn(column - 1);
    return -static_cast<int>(solver_.Solve(board));
  }

 private:
  cDB book8_;
  solver::KnownResults known_;
  solver::TranspositionTable table_{20};
  solver::Solver solver_{table_};
};

std::vector<int> EvaluatedValues(const fs::path& folder, const std::string& moves) {
  static const CliCommand commands[] = {{"evaluate", "", "", RunEvaluate}};
  std::istringstream in;
  std::ostringstream out, err;
  RunCli(commands,
         {"--data", folder.string(), "--hash", "16", "--book", "none", "--no-userbook", "--json", "evaluate", moves},
         "", in, out, err);
  static const std::regex values(R"re("values":\[([^\]]*)\])re");
  std::smatch match;
  const std::string text = out.str();
  if (!std::regex_search(text, match, values)) return {};
  std::vector<int> result;
  std::istringstream list(match[1].str());
  for (std::string value; std::getline(list, value, ',');) result.push_back(std::stoi(value));
  return result;
}

TEST(EvaluateAllDatabases, DecidedColumnsAreRightWhateverTheDatabasesHold) {
  const char* const files[] = {"book.8", "book.10", "book.12"};
  for (const char* file : files)
    if (!fs::exists(ShippedBooks / file)) GTEST_SKIP() << "no shipped " << file << " in " << ShippedBooks;

  Judge judge(std::string(KORBALT_PROGRAM_DIR) + "/");
  std::map<std::pair<std::string, int>, std::optional<int>> truth;
  for (const char* moves : Positions)
    for (int column = 1; column <= 7; ++column) truth[{moves, column}] = judge.ColumnSign(moves, column);

  for (const char* changed : files) {
    const std::string intact = ReadBytes(ShippedBooks / changed);
    const std::string otherDepth = ReadBytes(ShippedBooks / (changed == files[0] ? files[1] : files[0]));
    for (Damage damage : {Damage::Missing, Damage::Truncated, Damage::Zeroed, Damage::Reversed, Damage::Random,
                          Damage::CutToWholeRecords, Damage::OtherDepth, Damage::ResultsTurned}) {
      TempFolder folder;
      fs::create_directories(folder.Path() / "books");
      for (const char* file : files) {
        if (file != changed)
          fs::create_symlink(ShippedBooks / file, folder.Path() / "books" / file);
        else if (damage != Damage::Missing)
          folder.Write(std::string("books/") + file, Damaged(intact, otherDepth, damage));
      }
      exact::ForgetResults();  // nothing learnt from one folder's data may answer for the next
      int decided = 0;
      for (const char* moves : Positions) {
        const std::vector<int> values = EvaluatedValues(folder.Path(), moves);
        ASSERT_EQ(values.size(), 7u) << changed << " " << Name(damage) << " " << moves;
        for (int column = 1; column <= 7; ++column) {
          const int value = values[column - 1];
          const std::optional<int> sign = truth[{moves, column}];
          if (value == -NoValue) continue;  // full or undecided
          ++decided;
          ASSERT_TRUE(sign.has_value()) << moves << " column " << column;
          EXPECT_EQ((value > 0) - (value < 0), *sign)
              << changed << " " << Name(damage) << ": " << moves << " column " << column << " value " << value;
        }
      }
      EXPECT_GT(decided, 0) << changed << " " << Name(damage);
    }
  }
}

}  // namespace
