// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window (or the command-line tool) tells the engine's commands: the opponent,
// the time, the level, the books and the learning. The window changes its own copy whenever
// the user asks; starting a command hands the engine thread a copy of it (cKorbalt), so a
// running command never sees a change. The search's own options (UseBook, the database
// probe) belong to each engine (engine/core/search_options.h).
#pragma once

#include <cstdint>

#include "engine/services/strength_level.h"

// Who plays whom.
enum class OpponentKind : uint8_t { PlayerEngine, EnginePlayer, TwoPlayers, EngineEngine, Network };

constexpr int32_t DefaultLearnThreshold = 150;

// A seeded run of the command-line tool counts time in positions instead of on the clock, so
// that it repeats its moves: this many positions of the heuristic search, or of the exact
// proof, make a millisecond. Zero: the proof's time is on the clock.
struct CountedTime {
  uint64_t searchNodesPerMs = 0;
  uint64_t proofNodesPerMs = 0;
  bool Counted() const { return searchNodesPerMs > 0 && proofNodesPerMs > 0; }
};

struct EngineOptions {
  OpponentKind OpponentMode = OpponentKind::PlayerEngine;
  uint32_t TimePerMove = 1000;  // hundredths of a second; 1000 = 10 s
  bool InfiniteTime = false;    // "unendlich": no time limit
  // Master is the full engine (strength_level.h).
  StrengthLevel PlayingStrength = StrengthLevel::Master;

  // "perfect" checked: the move computation consults the perfect-book files first.
  bool UsePerfectBook = true;
  // "userbook" checked: the move computation takes the learned positions and the user book
  // for its root moves.
  bool UseUserBook = true;
  // "Buch"/"cache": the databases may answer through their index.
  bool DatabaseCache = true;
  // The evaluation and the win and loss search read and write the user book (and show the
  // learned positions) while this is set, whatever the move computation's "userbook" mark
  // says; the command-line tool clears it for --no-userbook.
  bool AnalysisUserBook = true;
  // The computation stores its decided results among the learned positions; scripted runs
  // of the command-line tool may leave the program folder untouched instead.
  bool LearnPositions = true;
  // "lernwert": a result proven with more than this many thousand positions is learned.
  int32_t LearnThreshold = DefaultLearnThreshold;

  // The master tries the proof first (proven_move.h); off, every move is the heuristic
  // search's (the tests of that search switch it off).
  bool ProvenPlay = true;

  // Threads the analysis may use; 0: one per processor core (analysis_threads.h).
  int AnalysisThreads = 0;

  // Set for a run given a seed (korbalt-cli --seed): the commands then mix no clock into the
  // engine's random source, so the same seed repeats the same choices.
  bool RandomSeedFixed = false;
  // The master's proof in such a run (proven_move.h).
  CountedTime ProofTime;
};

extern EngineOptions Options;
