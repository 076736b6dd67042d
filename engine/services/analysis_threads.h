// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis commands (evaluate all moves, the exact scores, the review) spread their
// independent pieces of work (the columns of a position, the positions of a game) over
// several threads. Each thread has its own solver on the analysis table, so that what one
// proves the others read; the answers are exact and so the same for any number of threads.
#pragma once

#include <functional>

#include "engine/services/engine_options.h"

// Options.AnalysisThreads (0: one per processor core) resolved: at least 1.
int AnalysisThreadCount();

namespace solver {
class Solver;
}

// Runs `job(solver, i)` for i = 0 .. count - 1, the lower indices first, on up to
// AnalysisThreadCount() threads, each with a solver of its own like the analysis solver
// (with one thread: the analysis solver itself, on the calling thread). A job must not touch
// the engine's shared state; `done(i)` runs on the calling thread for each finished job, in
// the order they finish, and may report. StopSearch ends the jobs through their solvers.
void RunAnalysisJobs(int count, const std::function<void(solver::Solver&, int)>& job,
                     const std::function<void(int)>& done);
