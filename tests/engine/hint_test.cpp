// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint with the shipped position databases: in a lost position it names the longest
// defence, which the heuristic search alone guessed at random; the position stays as it was.
#include "engine/services/hint.h"
#include "engine/services/engine_options.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/position.h"
#include "engine/core/search.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/exact_analysis.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/move_computation.h"
#include "engine/services/strength_level.h"
#include "tests/support/engine_position.h"

namespace {

class HintSink : public RecordingSink {
 public:
  std::vector<int> hints;
  void Hint(int column) override { hints.push_back(column); }
};

TEST(HintTest, ALostPositionShowsTheLongestDefence) {
  std::unique_ptr<cDB> databases[3];
  for (int i = 0; i < 3; ++i) {
    databases[i] = std::make_unique<cDB>(i, std::string(KORBALT_PROGRAM_DIR) + "/");
    if (!databases[i]->IsAvailable()) GTEST_SKIP() << "the shipped databases are not in " << KORBALT_PROGRAM_DIR;
    PositionDatabase[i] = databases[i].get();
  }
  // Columns 1, 2 and 5 lose with red's 20th disc (score -2), the others sooner; the search
  // prefers 5 among them. A beginner asks too: the hint is the master's.
  const struct {
    const char* moves;
    StrengthLevel level;
    int column;
  } cases[] = {{"4534", StrengthLevel::Master, 5}, {"4534", StrengthLevel::Beginner, 5}};
  HintSink sink;
  SetReportSink(&sink);
  Options.LearnPositions = false;
  Options.ProvenPlay = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    SetPosition(c.moves);
    const PositionSnapshot before = PositionSnapshot::Take();
    Options.PlayingStrength = c.level;
    Options.OpponentMode = OpponentKind::PlayerEngine;
    Options.InfiniteTime = false;
    Options.TimePerMove = 6000;  // the proof comes long before
    MainEngine.StopSearch = 0;
    sink.hints.clear();
    const ComputedMove computed = ComputeHint(ComputeMove, Options);
    ASSERT_EQ(sink.hints, std::vector<int>{c.column});
    EXPECT_EQ(sink.statuses.back(), MessageText("_hint") + " " + std::to_string(c.column));
    EXPECT_EQ(computed.value, exact::SearchValue(-2, 4));
    EXPECT_TRUE(PositionSnapshot::Take() == before);
    EXPECT_EQ(Options.PlayingStrength, c.level);
  }
  Options.PlayingStrength = StrengthLevel::Master;
  Options.TimePerMove = 1000;
  Options.LearnPositions = true;
  SetReportSink(nullptr);
  for (auto& database : PositionDatabase) database = nullptr;
}

}  // namespace
