// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time to review a 30-move game with the shipped position databases (data/books): every
// position's value from the start to the 30th move, distances from twelve discs on, and the
// better columns of every mistake. The analysis table is emptied before each review, so the
// figure is that of a first review in a fresh program.
// Games: three random games of the public sets (many mistakes, short wins) and one game of
// the engine against itself at 0.3 s per move (balanced, so the middle game is hardest).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/services/database.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/game_review.h"

namespace {

const char* const kReviewedGames[] = {
    "225257625346224411156336534367",
    "757435151343764653662754337424",
    "572137243652337324311671721744",
    "444444326555523225333676235266",
};

void BM_ReviewGame(benchmark::State& state) {
  std::unique_ptr<cDB> databases[3];
  for (int i = 0; i < 3; ++i) {
    databases[i] = std::make_unique<cDB>(i, std::string(KORBALT_SOURCE_DIR) + "/data/");
    if (!databases[i]->IsAvailable()) {
      state.SkipWithError("data/books/book.8, .10 or .12 is missing");
      return;
    }
    PositionDatabase[i] = databases[i].get();
  }
  const std::string game = kReviewedGames[state.range(0)];
  GameReview review;
  for (auto _ : state) {
    state.PauseTiming();
    exact::ForgetResults();
    state.ResumeTiming();
    review = ReviewMoves(game);
  }
  int mistakes = 0;
  for (const ReviewedMove& move : review.plies) mistakes += move.mistake;
  state.counters["positions"] = review.decided;
  state.counters["mistakes"] = mistakes;
  state.counters["undecided"] = review.PositionCount() - review.decided;
  state.SetLabel(game);
  for (auto& database : PositionDatabase) database = nullptr;
}
BENCHMARK(BM_ReviewGame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
