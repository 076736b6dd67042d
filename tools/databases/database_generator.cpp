// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/databases/database_generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/solver/solver.h"
#include "tools/databases/database_record.h"

namespace solver {
namespace {

using Clock = std::chrono::steady_clock;

// A value outside the three named outcomes becomes Unsolved, which DatabaseRecords leaves out.
Result ResultOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return Result::Win;
    case Outcome::Draw:
      return Result::Draw;
    case Outcome::Loss:
      return Result::Loss;
  }
  return Result::Unsolved;
}

// Drops the fraction and formats as hours, minutes and seconds: 3725.9 becomes 1:02:05.
std::string Duration(double seconds) {
  const long s = static_cast<long>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

// Shared between the worker threads; the mutex guards everything but the table.
struct Run {
  const GeneratorOptions& options;
  const std::vector<ListedPosition>& positions;
  Checkpoint& checkpoint;
  TranspositionTable table;
  // Chunks without a checkpoint entry, filled before the workers start; nextPending is the index
  // of the next one to hand out.
  std::vector<uint32_t> pending;
  size_t nextPending = 0;
  std::mutex mutex;
  std::string error;
  // Counts this run only and gives the rate, while solvedTotal also includes the checkpoint's
  // positions and gives the remaining work.
  uint64_t solvedNow = 0;
  uint64_t solvedTotal = 0;
  Clock::time_point start = Clock::now();
  std::clock_t cpuStart = std::clock();

  Run(const GeneratorOptions& o, const std::vector<ListedPosition>& p, Checkpoint& c)
      : options(o), positions(p), checkpoint(c), table(o.tableBits) {}

  // Reads `error`, so the caller must hold the mutex, as TakeChunk does. A null stopRequest or a
  // stopAfterSeconds of 0 or less switches that condition off.
  bool ShouldStop() {
    if (!error.empty()) return true;
    if (options.stopRequest && options.stopRequest->load()) return true;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return options.stopAfterSeconds > 0 && elapsed >= options.stopAfterSeconds;
  }

  // Stop conditions are tested only here, between chunks, so a chunk once taken is still solved
  // and passed to Finish.
  bool TakeChunk(uint32_t& chunk) {
    std::lock_guard lock(mutex);
    if (nextPending >= pending.size() || ShouldStop()) return false;
    chunk = pending[nextPending++];
    return true;
  }

  void Finish(uint32_t chunk, const std::vector<Result>& outcomes) {
    // Held through the disk write and the progress line, because Checkpoint has no lock of its own
    // and the lines of several workers must not mix.
    std::lock_guard lock(mutex);
    std::string why;
    if (!checkpoint.Append(chunk, outcomes, &why)) {
      // Keeps the first reason; once it is set, ShouldStop ends the handing out of chunks.
      if (error.empty()) error = why;
      return;
    }
    solvedNow += outcomes.size();
    solvedTotal += outcomes.size();
    if (!options.progress) return;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    const double rate = solvedNow / std::max(elapsed, 1e-3);
    // With 300 positions, 100 from the checkpoint and 50 solved in 10 s, the rate is 5/s and (300
    // - 150) / 5 = 30 s are left. The lower limits prevent division by zero.
    const double left = (positions.size() - solvedTotal) / std::max(rate, 1e-9);
    // Processor time per position (all threads) says more than the rate on a shared machine.
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    char line[240];
    std::snprintf(line, sizeof line,
                  "[%d plies] %llu/%zu positions (%.1f%%), %.2f/s, %.3f processor s/position, elapsed %s, left ~%s\n",
                  options.plies, static_cast<unsigned long long>(solvedTotal), positions.size(),
                  100.0 * solvedTotal / positions.size(), rate, cpu / solvedNow, Duration(elapsed).c_str(),
                  Duration(left).c_str());
    *options.progress << line << std::flush;
  }

  void Work() {
    // Each worker has its own Solver, but all of them use the one table.
    Solver solver(table);
    uint32_t chunk;
    while (TakeChunk(chunk)) {
      table.NewGeneration();  // the positions ahead share little with those done long ago
      const size_t first = size_t{chunk} * options.chunkSize;
      // The last chunk may be short: with 10 positions and chunks of 4, chunk 2 covers indices 8
      // and 9.
      const size_t last = std::min(first + options.chunkSize, positions.size());
      std::vector<Result> outcomes;
      outcomes.reserve(last - first);
      // Outcomes keep the order of the positions, since Append stores entry i at the chunk's first
      // index plus i.
      for (size_t i = first; i < last; ++i) outcomes.push_back(ResultOf(solver.Solve(positions[i].Board())));
      Finish(chunk, outcomes);
    }
  }
};

}  // namespace

// A draw gives DrawCount whatever the threats; any other result is treated as a loss, so wins must
// be filtered out beforehand, as DatabaseRecords does.
unsigned RecordValue(Result result, Threats threats) {
  if (result == Result::Draw) return DrawCount;
  // A weak solve does not measure a loss; only two open threats tell its distance: two plies.
  return threats == Threats::TwoToBlock ? 2 : 0;
}

std::vector<uint64_t> DatabaseRecords(const std::vector<ListedPosition>& positions,
                                      const std::vector<Result>& results) {
  std::vector<uint64_t> records;
  for (size_t i = 0; i < positions.size(); ++i) {
    // Wins get no record, and neither do unsolved positions, so the two look alike in the output.
    // GenerateDatabase therefore calls this only when all chunks are done.
    if (results[i] != Result::Draw && results[i] != Result::Loss) continue;
    records.push_back(positions[i].code + RecordValue(results[i], ThreatsOf(positions[i].Board())));
  }
  return records;
}

bool WriteDatabase(const std::string& path, const std::vector<uint64_t>& records, std::string* error) {
  // Written under a temporary name and renamed at the end, so a failed write leaves the file at
  // `path` as it was. The inner block closes the stream before the rename.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (uint64_t n : records) {
      const RecordBytesArray bytes = EncodeRecord(n);
      out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    out.flush();
    if (!out) {
      *error = "cannot write " + temporary;
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = "cannot rename " + temporary + " to " + path;
    return false;
  }
  return true;
}

std::vector<uint64_t> ReadDatabase(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<uint64_t> records;
  // Bytes after the last whole record are ignored; `ok` reports only that the file could be
  // opened.
  for (size_t at = 0; at + RecordBytes <= data.size(); at += RecordBytes)
    records.push_back(DecodeRecord(reinterpret_cast<const uint8_t*>(data.data() + at)));
  return records;
}

// Lists the positions, opens the checkpoint, lets the workers solve the chunks it lacks, and
// writes the database once none is missing. An interrupted run returns with ok set but complete
// unset, and a later call with the same options goes on from the checkpoint.
GeneratorReport GenerateDatabase(const GeneratorOptions& options) {
  GeneratorReport report;
  std::vector<ListedPosition> positions = PositionsAfter(options.plies, options.start);
  // Must precede the shape below, which records the shortened count. The checkpoint knows
  // positions by index alone, so the list has to come out in the same order in every run.
  if (options.maxPositions && positions.size() > options.maxPositions) positions.resize(options.maxPositions);
  report.positions = positions.size();

  Checkpoint checkpoint;
  const CheckpointShape shape{options.plies, options.chunkSize, positions.size()};
  if (!checkpoint.Open(options.checkpointPath, shape, &report.error)) return report;

  Run run(options, positions, checkpoint);
  // A reference, not a copy: the search for unfinished chunks after the join must see what the
  // workers appended.
  const std::vector<bool>& done = checkpoint.ChunkDone();
  for (uint32_t chunk = 0; chunk < done.size(); ++chunk) {
    if (!done[chunk])
      run.pending.push_back(chunk);
    else
      report.solvedBefore +=
          std::min<uint64_t>(options.chunkSize, positions.size() - uint64_t{chunk} * options.chunkSize);
  }
  run.solvedTotal = report.solvedBefore;
  if (options.progress)
    *options.progress << "[" << options.plies << " plies] " << positions.size() << " positions, " << report.solvedBefore
                      << " from the checkpoint, " << run.pending.size() << " chunks to go, " << options.threads
                      << " thread(s), table 2^" << options.tableBits << '\n'
                      << std::flush;

  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread works too: 4 threads means three started here, and a
  // count of 0 or less still leaves one.
  for (int t = 1; t < options.threads; ++t) workers.emplace_back([&run] { run.Work(); });
  run.Work();
  // After the joins no worker is left, so the counters and results can be read without the mutex.
  for (std::thread& worker : workers) worker.join();

  report.solvedNow = run.solvedNow;
  if (!run.error.empty()) {
    report.error = run.error;
    return report;
  }
  report.ok = true;
  const std::vector<Result>& results = checkpoint.Results();
  for (size_t i = 0; i < positions.size(); ++i) {
    // Counted before the completeness test, so a partial run reports its quiet positions too;
    // unsolved ones fall into none of the three counts.
    if (ThreatsOf(positions[i].Board()) != Threats::Quiet) continue;
    if (results[i] == Result::Win) ++report.quietWon;
    if (results[i] == Result::Draw) ++report.quietDrawn;
    if (results[i] == Result::Loss) ++report.quietLost;
  }
  // Some chunks are still open, so no database is written, but this is not an error.
  if (std::find(done.begin(), done.end(), false) != done.end()) return report;

  const std::vector<uint64_t> records = DatabaseRecords(positions, results);
  report.records = records.size();
  if (!WriteDatabase(options.outPath, records, &report.error)) {
    report.ok = false;
    return report;
  }
  report.complete = true;
  return report;
}

}  // namespace solver
