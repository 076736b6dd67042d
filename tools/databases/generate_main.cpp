// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-gendb: writes a position database file (book.8, book.10, book.12).
//   korbalt-gendb --plies N --out FILE --checkpoint FILE [--chunk K] [--threads T]
//                 [--table BITS] [--stop-after SECONDS] [--max-positions M]
// Progress goes to standard error. SIGINT or SIGTERM (or --stop-after) lets the running chunks
// finish and leaves the checkpoint for the next run; the same command line continues it.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/databases/database_generator.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested = true; }

int Usage() {
  std::cerr << "usage: korbalt-gendb --plies N --out FILE --checkpoint FILE [--chunk K] [--threads T]\n"
               "                     [--table BITS] [--stop-after SECONDS] [--max-positions M]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  solver::GeneratorOptions options;
  options.progress = &std::cerr;
  options.stopRequest = &stopRequested;
  bool chunkGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (arg == "--plies")
      options.plies = std::atoi(value);
    else if (arg == "--out")
      options.outPath = value;
    else if (arg == "--checkpoint")
      options.checkpointPath = value;
    else if (arg == "--chunk")
      options.chunkSize = std::atoi(value), chunkGiven = true;
    else if (arg == "--threads")
      options.threads = std::atoi(value);
    else if (arg == "--table")
      options.tableBits = std::atoi(value);
    else if (arg == "--stop-after")
      options.stopAfterSeconds = std::atof(value);
    else if (arg == "--max-positions")
      options.maxPositions = std::strtoull(value, nullptr, 10);
    else
      return Usage();
  }
  if (options.plies < 0 || options.plies > 16 || options.outPath.empty() || options.checkpointPath.empty() ||
      options.chunkSize < 1 || options.threads < 1 || options.tableBits < 12 || options.tableBits > 32)
    return Usage();
  // Later plies are cheaper per position; keep a chunk at about a minute of work.
  if (!chunkGiven) options.chunkSize = options.plies <= 8 ? 64 : options.plies <= 10 ? 256 : 1024;

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  const solver::GeneratorReport report = solver::GenerateDatabase(options);
  if (!report.ok) {
    std::cerr << "korbalt-gendb: " << report.error << '\n';
    return 1;
  }
  std::cerr << "quiet positions so far: " << report.quietWon << " won, " << report.quietDrawn << " drawn, "
            << report.quietLost << " lost\n";
  if (!report.complete) {
    std::cerr << "stopped; the checkpoint " << options.checkpointPath << " continues the run\n";
    return 3;
  }
  std::cerr << "wrote " << report.records << " records to " << options.outPath << '\n';
  return 0;
}
