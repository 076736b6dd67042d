// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/score_command.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "cli/analysis_positions.h"
#include "cli/console_options.h"
#include "cli/json_text.h"
#include "engine/core/position.h"
#include "engine/services/analysis_threads.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"

namespace {

constexpr int FullColumn = -1000;  // what the usual solver prints for a column that cannot be played

// Sets StopSearch when the time is up, unless it is cancelled first.
class StopWatchdog {
 public:
  explicit StopWatchdog(std::optional<double> seconds) {
    if (!seconds) return;
    const auto limit = std::chrono::duration<double>(*seconds);
    thread_ = std::thread([this, limit] {
      std::unique_lock lock(mutex_);
      if (!woken_.wait_for(lock, limit, [this] { return done_; })) MainEngine.StopSearch = 1;
    });
  }
  ~StopWatchdog() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    woken_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  std::thread thread_;
};

struct Scores {
  std::optional<int> values[7];  // nullopt: not finished in time
  int count = 0;
  int64_t ms = 0;
  uint64_t nodes = 0;
};

// The solver answers, the available databases helping: a database's win or loss only bounds
// the score, and the solver searches on below it for the exact figure. The columns are
// spread over the analysis threads.
Scores ScoreColumns(const solver::Bitboard& board, bool wholePosition) {
  Scores scores;
  if (wholePosition) {
    scores.count = 1;
    solver::Solver& solver = exact::AnalysisSolver();
    solver.ResetNodes();
    const int score = solver.Score(board);
    scores.nodes = solver.Nodes();
    if (!solver.Aborted()) scores.values[0] = score;
    return scores;
  }
  scores.count = 7;
  // The centre first: its columns take longest, and a thread free at the end takes a short one.
  std::vector<int> searched;
  for (int column : {3, 2, 4, 1, 5, 0, 6}) {
    if (!board.CanPlay(column)) {
      scores.values[column] = FullColumn;
    } else if (board.CompletesFour(column)) {
      scores.values[column] = exact::HighestScore(board.plies);
    } else {
      searched.push_back(column);
    }
  }
  std::vector<uint64_t> nodes(searched.size());
  RunAnalysisJobs(
      static_cast<int>(searched.size()),
      [&](solver::Solver& solver, int i) {
        solver::Bitboard child = board;
        child.PlayColumn(searched[i]);
        solver.ResetNodes();
        const int score = solver.Score(child);
        nodes[i] = solver.Nodes();
        if (!solver.Aborted()) scores.values[searched[i]] = -score;
      },
      [&](int i) { scores.nodes += nodes[i]; });
  return scores;
}

int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

void AnswerScores(CliContext& context, const std::string& moves, const Scores& scores, bool wholePosition);

// The scores of one position as jobs: one for the position's own score, or one per column to
// search.
PositionWork ScoreWork(CliContext& context, const std::string& moves, const solver::Bitboard& board,
                       bool wholePosition) {
  struct Shared {
    Scores scores;
    std::vector<int> searched;  // columns, or -1 for the position itself
    std::vector<uint64_t> nodes;
  };
  auto shared = std::make_shared<Shared>();
  if (wholePosition) {
    shared->scores.count = 1;
    shared->searched.push_back(-1);
  } else {
    shared->scores.count = 7;
    for (int column : {3, 2, 4, 1, 5, 0, 6}) {
      if (!board.CanPlay(column)) {
        shared->scores.values[column] = FullColumn;
      } else if (board.CompletesFour(column)) {
        shared->scores.values[column] = exact::HighestScore(board.plies);
      } else {
        shared->searched.push_back(column);
      }
    }
  }
  shared->nodes.resize(shared->searched.size());
  PositionWork work;
  for (size_t i = 0; i < shared->searched.size(); ++i) {
    work.jobs.push_back([shared, board, i](solver::Solver& solver) {
      const int column = shared->searched[i];
      solver::Bitboard position = board;
      if (column >= 0) position.PlayColumn(column);
      solver.ResetNodes();
      const int score = solver.Score(position);
      shared->nodes[i] = solver.Nodes();
      if (!solver.Aborted()) shared->scores.values[column >= 0 ? column : 0] = column >= 0 ? -score : score;
    });
  }
  work.answer = [&context, shared, moves, wholePosition](int64_t ms) {
    for (uint64_t nodes : shared->nodes) shared->scores.nodes += nodes;
    shared->scores.ms = ms;
    AnswerScores(context, moves, shared->scores, wholePosition);
  };
  return work;
}

void AnswerScores(CliContext& context, const std::string& moves, const Scores& scores, bool wholePosition) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << (wholePosition ? ",\"score\":" : ",\"scores\":[");
    for (int i = 0; i < scores.count; ++i) {
      if (i > 0) context.out << ",";
      if (scores.values[i])
        context.out << *scores.values[i];
      else
        context.out << "null";
    }
    context.out << (wholePosition ? "" : "]") << ",\"ms\":" << scores.ms << ",\"nodes\":" << scores.nodes << "}\n";
    return;
  }
  context.out << ShownMoves(moves);
  for (int i = 0; i < scores.count; ++i) {
    if (scores.values[i])
      context.out << ' ' << *scores.values[i];
    else
      context.out << " ?";
  }
  context.out << "\n";
}

}  // namespace

int RunScore(CliContext& context, const std::vector<std::string>& args) {
  bool wholePosition = false;
  bool timed = false;
  std::vector<std::string> rest;
  for (const std::string& word : args) {
    if (word == "--position") {
      wholePosition = true;
      continue;
    }
    if (word == "--time" || word.starts_with("--time=")) timed = true;
    rest.push_back(word);
  }
  EngineCommandOptions options;
  const std::string problem = ParseEngineCommandOptions(rest, {"--time"}, options);
  if (!problem.empty()) {
    context.err << "korbalt-cli score: " << problem << "\n";
    return 2;
  }
  const std::optional<double> limit = timed ? std::optional<double>(options.seconds) : std::nullopt;
  // The engine stays idle while the scores are computed here: the position and the
  // databases are only read, and StopSearch is the solver's to use meanwhile.
  if (limit) {
    // A time limit stops every solver at once: the positions go one after the other, each
    // with its columns spread over the threads.
    return AnalyseEachPosition(context, "score", options.words, "",
                               [&](cKorbalt&, ConsoleReports&, const std::string& moves) {
                                 MainEngine.StopSearch = 0;
                                 const auto start = std::chrono::steady_clock::now();
                                 Scores scores;
                                 {
                                   StopWatchdog watchdog(limit);
                                   scores = ScoreColumns(exact::CurrentBoard(), wholePosition);
                                 }
                                 MainEngine.StopSearch = 0;
                                 scores.ms = MillisecondsSince(start);
                                 AnswerScores(context, moves, scores, wholePosition);
                               });
  }
  return AnalyseEachPositionAtOnce(context, "score", options.words, "", [&](const std::string& moves) {
    return ScoreWork(context, moves, exact::CurrentBoard(), wholePosition);
  });
}
