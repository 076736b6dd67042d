// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-exactdb: the exact-score database of an opening depth, made in chunks.
//   korbalt-exactdb missing --plies P --chunks N --dir DIR
//       the chunks of DIR not solved yet, one number a line (to feed xargs, parallel or Slurm)
//   korbalt-exactdb solve [--data DIR] [--table BITS] --plies P --chunks N --dir DIR CHUNK...
//       solves each named chunk that has no file yet into DIR/exact.P.chunk-K-of-N
//   korbalt-exactdb merge --plies P --chunks N --dir DIR --out FILE
//       joins the chunk files into the database, once every chunk is there and checks out
//   korbalt-exactdb check [--data DIR] [--table BITS] [--sample K] [--seed S] --plies P FILE
//       checks that FILE holds every position of its depth in order, and solves K of its
//       records, drawn at random, again
// The solver leans on the win/draw/loss databases of DIR/books (default: the source's data
// folder); never on an exact-score database, so a check does not confirm a file by itself.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/solver/solver.h"
#include "tools/databases/database_generator.h"
#include "tools/databases/database_record.h"
#include "tools/databases/exact_chunks.h"
#include "tools/databases/known_databases.h"

namespace {

struct Arguments {
  std::string verb;
  std::string data = KORBALT_DATA_DIR;
  std::string dir;
  std::string out;
  int tableBits = 22;
  int plies = -1;
  int chunks = 0;
  int sample = 200;
  unsigned seed = 1;
  std::vector<std::string> rest;
};

int Usage() {
  std::cerr << "usage: korbalt-exactdb missing|solve|merge|check [--data DIR] [--table BITS] --plies P "
               "[--chunks N --dir DIR] [--out FILE] [--sample K] [--seed S] [CHUNK...|FILE]\n";
  return 2;
}

bool Number(const std::string& text, int low, int high, int& value) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::stoi(text);
  return value >= low && value <= high;
}

bool Parse(int argc, char** argv, Arguments& a) {
  if (argc < 2) return false;
  a.verb = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    int seed = 0;
    if (word == "--data" && hasValue)
      a.data = argv[++i];
    else if (word == "--dir" && hasValue)
      a.dir = argv[++i];
    else if (word == "--out" && hasValue)
      a.out = argv[++i];
    else if (word == "--table" && hasValue) {
      if (!Number(argv[++i], 10, 32, a.tableBits)) return false;
    } else if (word == "--plies" && hasValue) {
      if (!Number(argv[++i], 0, 41, a.plies)) return false;
    } else if (word == "--chunks" && hasValue) {
      if (!Number(argv[++i], 1, 100000, a.chunks)) return false;
    } else if (word == "--sample" && hasValue) {
      if (!Number(argv[++i], 0, 100000000, a.sample)) return false;
    } else if (word == "--seed" && hasValue) {
      if (!Number(argv[++i], 0, 999999999, seed)) return false;
      a.seed = static_cast<unsigned>(seed);
    } else if (!word.empty() && word[0] == '-')
      return false;
    else
      a.rest.push_back(word);
  }
  return a.plies >= 0;
}

std::string ChunkPath(const Arguments& a, int chunk) {
  return (std::filesystem::path(a.dir) / solver::ChunkFileName(a.plies, chunk, a.chunks)).string();
}

int Missing(const Arguments& a) {
  for (int chunk = 0; chunk < a.chunks; ++chunk)
    if (!std::filesystem::exists(ChunkPath(a, chunk))) std::cout << chunk << '\n';
  return 0;
}

int Solve(const Arguments& a, const std::vector<solver::ListedPosition>& positions) {
  const solver::KnownDatabases databases(a.data);
  if (!databases.Any()) std::cerr << "korbalt-exactdb: no databases in " << a.data << "/books, solving without\n";
  solver::TranspositionTable table(a.tableBits);
  solver::Solver solver(table);
  solver.SetKnownResults(&databases.Results());
  std::filesystem::create_directories(a.dir);
  for (const std::string& word : a.rest) {
    int chunk = 0;
    if (!Number(word, 0, a.chunks - 1, chunk)) {
      std::cerr << "korbalt-exactdb: '" << word << "' is not a chunk 0 to " << a.chunks - 1 << '\n';
      return 2;
    }
    const std::string path = ChunkPath(a, chunk);
    if (std::filesystem::exists(path)) continue;  // solved by an earlier run
    const auto [first, last] = solver::ChunkSpan(positions.size(), a.chunks, chunk);
    const auto records = solver::SolveSpan(positions, first, last, solver, nullptr);
    std::string error;
    if (!solver::WriteDatabase(path, records, &error)) {
      std::cerr << "korbalt-exactdb: " << error << '\n';
      return 1;
    }
    std::cerr << "korbalt-exactdb: chunk " << chunk << " of " << a.chunks << " done (" << records.size()
              << " positions)\n";
  }
  return 0;
}

int Merge(const Arguments& a, const std::vector<solver::ListedPosition>& positions) {
  const solver::MergeReport report = solver::MergeChunks(positions, a.plies, a.chunks, a.dir);
  if (!report.ok) {
    std::cerr << "korbalt-exactdb: " << report.error << '\n';
    return 1;
  }
  std::string error;
  if (!solver::WriteDatabase(a.out, report.records, &error)) {
    std::cerr << "korbalt-exactdb: " << error << '\n';
    return 1;
  }
  std::cout << a.out << ": " << report.records.size() << " positions\n";
  return 0;
}

int Check(const Arguments& a, const std::vector<solver::ListedPosition>& positions) {
  if (a.rest.size() != 1) return Usage();
  bool read = false;
  const std::vector<uint64_t> records = solver::ReadDatabase(a.rest[0], &read);
  if (!read) {
    std::cerr << "korbalt-exactdb: cannot read " << a.rest[0] << '\n';
    return 1;
  }
  if (records.size() != positions.size()) {
    std::cout << a.rest[0] << ": " << records.size() << " records, but " << positions.size() << " positions have "
              << a.plies << " discs\n";
    return 1;
  }
  for (size_t i = 0; i < records.size(); ++i) {
    if (solver::CodeOf(records[i]) != positions[i].code) {
      std::cout << a.rest[0] << ": record " << i << " is not the position its place belongs to\n";
      return 1;
    }
  }
  const solver::KnownDatabases databases(a.data);
  solver::TranspositionTable table(a.tableBits);
  solver::Solver solver(table);
  solver.SetKnownResults(&databases.Results());
  std::mt19937_64 random(a.seed);
  std::uniform_int_distribution<size_t> pick(0, records.size() - 1);
  int wrong = 0;
  for (int n = 0; n < a.sample; ++n) {
    const size_t i = pick(random);
    const solver::Bitboard board = positions[i].Board();
    const int score = board.plies == solver::Cells ? 0 : solver.Score(board);
    if (score != solver::ExactScoreOf(records[i])) {
      ++wrong;
      std::cout << "record " << i << ": the file says " << solver::ExactScoreOf(records[i]) << ", the solver " << score
                << '\n';
    }
  }
  std::cout << a.rest[0] << ": " << records.size() << " positions in order; " << a.sample << " solved again, " << wrong
            << " wrong\n";
  return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments a;
  if (!Parse(argc, argv, a)) return Usage();
  const bool chunked = a.verb == "missing" || a.verb == "solve" || a.verb == "merge";
  if (chunked && (a.chunks == 0 || a.dir.empty())) return Usage();
  if (a.verb == "merge" && a.out.empty()) return Usage();
  if (a.verb == "missing") return Missing(a);
  const std::vector<solver::ListedPosition> positions = solver::PositionsAfter(a.plies);
  if (a.verb == "solve") return Solve(a, positions);
  if (a.verb == "merge") return Merge(a, positions);
  if (a.verb == "check") return Check(a, positions);
  return Usage();
}
