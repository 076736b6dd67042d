// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/analysis_positions.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "cli/command_progress.h"
#include "cli/console_language.h"
#include "cli/console_options.h"
#include "cli/console_reports.h"
#include "cli/json_text.h"
#include "cli/position_argument.h"
#include "cli/position_lines.h"
#include "engine/core/move_record.h"
#include "engine/core/position.h"
#include "engine/services/analysis_threads.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/evaluate_all.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"

namespace {

// Runs a command once for each position taken from its words or the input, in one of two ways.
// AnalyseEachPosition hands the positions one after another to a cKorbalt engine, while
// AnalyseEachPositionAtOnce collects solver jobs and runs them either in place or, with more than
// one analysis thread, through AnswerFromThePool. Both check the arguments and prepare the engine
// first, then set each position up on the one shared MainEngine. A position that cannot be
// analysed is answered with an error and the run goes on, but the exit code becomes 2.
std::string SetUpAnsweredPosition(const std::string& moves, bool finishedGames) {
  std::string problem = SetUpPosition(moves);
  if (finishedGames) return problem;
  if (problem.empty() && MainEngine.GameOver) problem = Say("the game is over: the last move made four in a row");
  if (problem.empty() && MainEngine.MoveCount == MaxMoves) problem = Say("the board is full");
  return problem;
}

// The error takes the place of the answer on the output, so a refused position still has its line
// there, and goes to the error stream as well, with the command's name.
void AnswerPositionError(CliContext& context, const std::string& command, const std::string& moves,
                         const std::string& sentence) {
  if (context.options.json) {
    context.out << "{\"moves\":" << JsonString(moves) << ",\"error\":" << JsonString(sentence) << "}\n";
  } else {
    context.out << ShownMoves(moves) << "  " << Say("error") << ": " << sentence << "\n";
  }
  context.err << "korbalt-cli " << command << ": " << ShownMoves(moves) << ": " << sentence << "\n";
}

// The command's arguments: false, after the complaint, when they are bad.
bool CheckArguments(CliContext& context, const PositionCommand& command, const std::vector<std::string>& args,
                    EngineCommandOptions& options) {
  // Only the first problem is told: what the command found itself comes before a bad option, and
  // that before a second position.
  std::string problem = command.problem;
  if (problem.empty()) problem = ParseEngineCommandOptions(args, command.options, options);
  if (problem.empty() && options.words.size() > 1)
    problem = command.finishedGames ? Say("one game only, not also \"{}\"", {options.words[1]})
                                    : Say("one position only, not also \"{}\"", {options.words[1]});
  if (problem.empty()) return true;
  context.err << "korbalt-cli " << command.name << ": " << problem << "\n";
  return false;
}

// A line of the input as the reading thread hands it over: a position's word, or a line
// refused with a sentence.
struct InputLine {
  // For a refused line this holds the text to show with the error, not moves to set up.
  std::string word;
  bool refused = false;
  std::string sentence;
};

using Clock = std::chrono::steady_clock;

// Rounds towards zero: 1.9 ms is told as 1.
int64_t Milliseconds(Clock::duration duration) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// A position begun and not yet answered.
struct Unanswered {
  // Counted down by the jobs under the mutex of AnswerFromThePool; at 0 the position can be
  // answered. One without jobs, such as a refused line, starts at 0.
  int jobsLeft = 0;
  int depth = 0;
  std::function<void(int64_t)> answer;
  // `end` is first set when the work has been prepared, then again by the last job, so a position
  // without jobs has a time too.
  Clock::time_point start, end;
};

// The input is read on a thread of its own, so that waiting for the next line never holds
// back an answer that is ready. Positions are begun (on this thread, which alone touches the
// shared position) while fewer than `ahead` wait for their answers.
void AnswerFromThePool(CliContext& context, const std::string& command, const std::vector<std::string>& words,
                       int threads, const std::function<PositionWork(const InputLine&)>& begin) {
  // Guards `lines`, `inputEnded`, `unanswered` and the count and end time of positions whose jobs
  // are running. Only the calling thread waits on `changed`, so notify_one is enough.
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<InputLine> lines;
  bool inputEnded = false;
  std::deque<std::shared_ptr<Unanswered>> unanswered;
  // With 4 threads up to 8 positions are begun ahead, so the workers find jobs while the first
  // answer is still awaited. Lines read but not yet begun do not count.
  const size_t ahead = 2 * static_cast<size_t>(threads);
  // Once an answer cannot be written, no more lines are read and none is begun.
  std::atomic<bool> answersLost{false};

  // The reader must not flush the output through a tie while this thread writes to it.
  std::ostream* tied = context.in.tie(nullptr);
  std::thread reader([&] {
    const auto hand = [&](InputLine line) {
      std::lock_guard lock(mutex);
      lines.push_back(std::move(line));
      changed.notify_one();
    };
    ForEachPosition(
        words, context.in,
        [&](const std::string& word) {
          hand({word, false, ""});
        },
        [&](const std::string& shown, const std::string& sentence) {
          hand({shown, true, sentence});
        },
        [&] { return answersLost.load(); });
    // Set under the mutex, so that the change cannot fall unnoticed between the waiting thread's
    // test and its sleep.
    std::lock_guard lock(mutex);
    inputEnded = true;
    changed.notify_one();
  });

  {
    // The jobs refer to `mutex` and `changed` in this frame. The loop ends only with `unanswered`
    // empty, which means each job has already done its counting.
    AnalysisPool pool(threads);
    ProgressDisplay progress(context, command);
    for (;;) {
      std::unique_lock lock(mutex);
      const auto ready = [&] {
        // Three things end the wait: the first position is done, a line can be begun within the
        // limit, or the input and all answers are finished.
        return (!unanswered.empty() && unanswered.front()->jobsLeft == 0) ||
               (!lines.empty() && unanswered.size() < ahead) || (inputEnded && lines.empty() && unanswered.empty());
      };
      // Nothing to do for 50 ms: only the progress display moves on, for the position whose answer
      // comes next.
      if (!changed.wait_for(lock, std::chrono::milliseconds(50), ready)) {
        if (!unanswered.empty()) progress.Show(unanswered.front()->depth, 0, Clock::now() - unanswered.front()->start);
        continue;
      }
      // Only the front is looked at, which keeps the answers in input order: if the second
      // position is done before the first, it waits.
      if (!unanswered.empty() && unanswered.front()->jobsLeft == 0) {
        const std::shared_ptr<Unanswered> done = unanswered.front();
        unanswered.pop_front();
        // Writing may take long, so the reader and the workers must not be kept from the mutex
        // meanwhile.
        lock.unlock();
        // Takes the progress line off the terminal before the answer is written.
        progress.End();
        done->answer(Milliseconds(done->end - done->start));
        context.out.flush();
        if (!context.out) answersLost = true;
        continue;
      }
      // Lines not yet begun are dropped, but positions already begun still pass through the loop
      // until their jobs are done.
      if (answersLost) lines.clear();
      if (inputEnded && lines.empty() && unanswered.empty()) break;
      // Reached when the lines were just dropped. Past this point there is a line, and `ready` has
      // made sure that there is room for it.
      if (lines.empty()) continue;
      const InputLine line = std::move(lines.front());
      lines.pop_front();
      lock.unlock();

      auto position = std::make_shared<Unanswered>();
      position->start = Clock::now();
      PositionWork work = begin(line);
      std::vector<AnalysisPool::Job> jobs = std::move(work.jobs);
      position->answer = std::move(work.answer);
      position->depth = work.depth;
      // The full count is set before the first job is submitted; counting up during submission
      // would let a quick job reach 0 while others were still to come.
      position->jobsLeft = static_cast<int>(jobs.size());
      position->end = Clock::now();
      lock.lock();
      unanswered.push_back(position);
      lock.unlock();
      for (AnalysisPool::Job& job : jobs) {
        // The job is moved in because `job` refers to the local vector, and the shared pointer
        // keeps the count alive for as long as a worker needs it.
        pool.Submit([&, position, job = std::move(job)](solver::Solver& solver) {
          job(solver);
          // Taken after the solver has finished, so jobs run side by side and wait for each other
          // only to count.
          std::lock_guard done(mutex);
          if (--position->jobsLeft > 0) return;
          position->end = Clock::now();
          changed.notify_one();
        });
      }
    }
  }
  // The reader uses the input stream until it ends, so the tie is put back only after the join.
  reader.join();
  context.in.tie(tied);
}

}  // namespace

int AnalyseEachPositionAtOnce(CliContext& context, const std::string& command, const std::vector<std::string>& args,
                              std::string problem, const std::function<PositionWork(const std::string& moves)>& begin) {
  EngineCommandOptions options;
  if (!CheckArguments(context, {command, problem, {}}, args, options)) return 2;
  PrepareEngine(context.options, options);
  Options.AnalysisUserBook = context.options.userBook;
  // The engine is not asked here, but making it opens the databases and the exact scores
  // that the solver jobs read.
  ConsoleReports reports;
  cKorbalt engine(reports);

  // Needs no lock: `workOn` runs on the calling thread in both branches below.
  bool failed = false;
  // What a line comes to: its error, or the position's work (its jobs handed back).
  const auto workOn = [&](const InputLine& line) -> PositionWork {
    if (line.refused) {
      failed = true;
      // An error is handed back as work without jobs, so that it waits its turn among the answers.
      // The line is captured by value because the caller's copy may be gone by then.
      return {{}, [&, line](int64_t) { AnswerPositionError(context, command, line.word, line.sentence); }};
    }
    const std::string moves(MovesDigits(line.word));
    const std::string bad = SetUpAnsweredPosition(moves, false);
    if (!bad.empty()) {
      failed = true;
      return {{}, [&, moves, bad](int64_t) { AnswerPositionError(context, command, moves, bad); }};
    }
    return begin(moves);
  };

  const int threads = AnalysisThreadCount();
  if (threads > 1) {
    AnswerFromThePool(context, command, options.words, threads, workOn);
  } else {
    // Untied: reading a line would flush the answers before it each time.
    std::ostream* tied = context.in.tie(nullptr);
    const auto answerNow = [&](const InputLine& line) {
      const Clock::time_point start = Clock::now();
      PositionWork work = workOn(line);
      for (AnalysisPool::Job& job : work.jobs) job(exact::AnalysisSolver());
      work.answer(Milliseconds(Clock::now() - start));
      // While more input is waiting the answers stay buffered; a user typing one line at a time
      // sees each at once.
      if (!MoreInputWaiting(context.in)) context.out.flush();
    };
    ForEachPosition(
        options.words, context.in,
        [&](const std::string& word) {
          answerNow({word, false, ""});
        },
        [&](const std::string& shown, const std::string& sentence) {
          answerNow({shown, true, sentence});
        },
        [&] { return !context.out; });
    context.in.tie(tied);
  }
  // Writes out the answers still buffered after the last line.
  context.out.flush();
  return failed ? 2 : 0;
}

int AnalyseEachPosition(CliContext& context, const PositionCommand& command, const std::vector<std::string>& args,
                        const std::function<void()>& setUp, const PositionAnswer& analyse) {
  EngineCommandOptions options;
  if (!CheckArguments(context, command, args, options)) return 2;
  PrepareEngine(context.options, options);
  // Comes after PrepareEngine and before the engine is made, so the engine starts with the
  // command's own options. It may be empty.
  if (setUp) setUp();
  ConsoleReports reports;
  cKorbalt engine(reports);

  bool failed = false;
  // Serves both the lines ForEachPosition refuses and the positions refused here; the loop then
  // goes on with the next one.
  const auto refuse = [&](const std::string& moves, const std::string& sentence) {
    AnswerPositionError(context, command.name, moves, sentence);
    failed = true;
  };
  ForEachPosition(
      options.words, context.in,
      [&](const std::string& word) {
        const std::string moves(MovesDigits(word));
        const std::string bad = SetUpAnsweredPosition(moves, command.finishedGames);
        if (!bad.empty()) return refuse(moves, bad);
        const std::string error = analyse(engine, reports, moves);
        if (!error.empty()) return refuse(moves, error);
        context.out.flush();
      },
      refuse, [&] { return !context.out; });
  return failed ? 2 : 0;
}

// Wraps an `analyse` without a result into one that reports no error, so here only a bad argument
// or position makes the exit code 2.
int AnalyseEachPosition(
    CliContext& context, const std::string& command, const std::vector<std::string>& args, std::string problem,
    const std::function<void(cKorbalt& engine, ConsoleReports& reports, const std::string& moves)>& analyse) {
  return AnalyseEachPosition(
      context, {command, problem, {}}, args, [&] { Options.AnalysisUserBook = context.options.userBook; },
      [&](cKorbalt& engine, ConsoleReports& reports, const std::string& moves) {
        analyse(engine, reports, moves);
        return std::string();
      });
}
