// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/win_loss_search.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/services/message_texts.h"
#include "tests/support/analysis_fixture.h"

namespace {

using WinLossSearchTest = AnalysisTest;

const char* const ReferencePositions[] = {
    "1233722555341451114725221333",   "6672375354252731116762237724",          "21253774536432517717274325",
    "754732466173162124726115261",    "1667675535724753771415352132",          "36127316172165452675422251",
    "651142666562345525716135112",    "2252576253462244111563365343671351441", "171231226144413625631766635232354",
    "212511372171451342247267463534", "717363143443212232161127257737",        "6627147342711525531721513255667274",
    "424417677226524462435517775623", "743274346515421633351177641473615725",  "1421135632134425715633123444226",
};

std::string Closing(const char* end, bool win) {
  return MessageText(end) + ", " + MessageText(win ? "_nowin" : "_nolost");
}

// A win is proven exactly when the side to move wins, with a winning column; a loss exactly
// when every move loses.
TEST_F(WinLossSearchTest, ProvesWhatTheReferenceSolverSays) {
  for (const char* moves : ReferencePositions) {
    const auto board = reference::Board::FromMoves(moves);
    ASSERT_TRUE(board) << moves;
    const int outcome = reference::Outcome(*board);
    SetPosition(moves);
    const PositionSnapshot before = PositionSnapshot::Take();

    const WinLossResult result = SearchWinLoss(true, Options);
    EXPECT_EQ(PositionSnapshot::Take(), before) << moves;
    EXPECT_EQ(result.proven, outcome > 0) << moves;
    if (outcome > 0) {
      EXPECT_EQ(ReferenceColumnOutcome(moves, result.column), 1) << moves;
      EXPECT_EQ(sink_.statuses.back(), MessageText("_winwith") + std::to_string(result.column));
    } else {
      // A lost or drawn position: the search says it found no win, never nothing at all.
      EXPECT_EQ(sink_.statuses.back(), Closing("_ended", true)) << moves;
    }

    EXPECT_EQ(SearchWinLoss(false, Options).proven, outcome < 0) << moves;
    // A won position fails high in the loss search, with 0 or a positive result; either way
    // the status says no loss was found.
    EXPECT_EQ(sink_.statuses.back(), outcome < 0 ? MessageText("_lostfound") : Closing("_ended", false)) << moves;
    EXPECT_EQ(sink_.unlocks, 2);
    sink_.unlocks = 0;
  }
}

TEST_F(WinLossSearchTest, ImmediateOutcomesEndAtOnce) {
  const struct {
    const char* moves;
    bool win;
    bool proven;
    int column, value;
    uint32_t depth;
    std::string status;
  } cases[] = {
      // Yellow completes four in column 6 (bottom row 3, 4, 5; red holds column 2).
      {"324151", true, true, 6, 999, 1, MessageText("_winwith") + "6"},
      {"324151", false, false, 0, 0, 3, Closing("_ended", false)},
      // Yellow threatens columns 3 and 7; red has no four of its own.
      {"41516", false, true, 7, -998, 2, MessageText("_lostfound")},
      // A four of one's own outweighs the opponent's two threats.
      {"4151612", true, true, 1, 999, 1, MessageText("_winwith") + "1"},
  };
  for (const auto& c : cases) {
    SetPosition(c.moves);
    sink_.searchInfos.clear();
    const WinLossResult result = SearchWinLoss(c.win, Options);
    EXPECT_EQ(result.proven, c.proven) << c.moves;
    EXPECT_EQ(result.column, c.column) << c.moves;
    EXPECT_EQ(result.value, c.value) << c.moves;
    EXPECT_EQ(result.depth, c.depth) << c.moves;
    EXPECT_EQ(sink_.statuses.back(), c.status) << c.moves;
    if (c.proven) {
      const SearchInfoTexts& closing = sink_.searchInfos.back();
      EXPECT_EQ(closing[0], MessageText("_zug") + ":" + std::to_string(c.column)) << c.moves;
      EXPECT_EQ(closing[1], MessageText("_depthx") + ":" + std::to_string(c.depth)) << c.moves;
      EXPECT_EQ(closing[2], MessageText("_wert") + ":" + (c.value > 0 ? "+ (1)" : "- (2)")) << c.moves;
    }
  }
}

// The immediate loss ends the loss search at once; for the loss search the first case above
// finds no loss because the side to move simply wins.
TEST_F(WinLossSearchTest, TwoThreatsLeaveTheWinSearchWithout) {
  SetPosition("41516");
  const WinLossResult result = SearchWinLoss(true, Options);
  EXPECT_FALSE(result.proven);
  EXPECT_EQ(sink_.statuses.back(), Closing("_ended", true));
  EXPECT_EQ(sink_.searchInfos.back()[0], " ");
}

// A proven win at 12 or more discs: the position after the winning move (flag set, count
// 1000 - score) and the position itself in the file of one disc fewer (flag clear, count
// 1001 - score). A second run finds both and writes nothing.
TEST_F(WinLossSearchTest, ProvenResultsGoIntoTheUserBookOnce) {
  const struct {
    const char* moves;
    bool win;
  } cases[] = {
      {"1667675535724753771415352132", true},   // yellow to move wins with its 21st disc
      {"1233722555341451114725221333", false},  // yellow to move loses to red's 21st disc
  };
  for (const auto& c : cases) {
    TempFolder folder;
    ProgramFolder = folder.Path().string() + "/";
    SetPosition(c.moves);
    const WinLossResult result = SearchWinLoss(c.win, Options);
    ASSERT_TRUE(result.proven) << c.moves;
    const int score = result.value;
    const uint64_t after = CodeAfter(result.column);
    const uint64_t itself = MainEngine.ComputePositionCode();
    const std::vector<StoredResult> afterRecords = {{after, (c.win ? WinValue - score : WinValue + score) % 64, c.win}};
    const std::vector<StoredResult> itselfRecords = {
        {itself, (c.win ? WinValue + 1 - score : WinValue - 1 + score) % 64, !c.win}};
    EXPECT_EQ(UserBookRecords(folder, MainEngine.MoveCount), afterRecords) << c.moves;
    EXPECT_EQ(UserBookRecords(folder, MainEngine.MoveCount - 1), itselfRecords) << c.moves;

    EXPECT_TRUE(SearchWinLoss(c.win, Options).proven) << c.moves;
    EXPECT_EQ(UserBookRecords(folder, MainEngine.MoveCount), afterRecords) << c.moves;
    EXPECT_EQ(UserBookRecords(folder, MainEngine.MoveCount - 1), itselfRecords) << c.moves;
  }
}

TEST_F(WinLossSearchTest, CancellingEndsWithTheCancelTextAndUnlocks) {
  SetPosition("274552224131661");
  sink_.onSearchInfo = [](const SearchInfoTexts& texts) {
    if (texts[0] == MessageText("_zug") + "  : ?") MainEngine.StopSearch = 1;
  };
  const WinLossResult result = SearchWinLoss(true, Options);
  EXPECT_FALSE(result.proven);
  EXPECT_EQ(sink_.statuses.back(), Closing("_cancel", true));
  EXPECT_EQ(sink_.unlocks, 1);
  EXPECT_EQ(sink_.idleCursors, 1);
  EXPECT_EQ(MainEngine.StopSearch, 0);
  EXPECT_EQ(Flags.EngineBusy, 0);
}

// The public sets with at most 14 plies to the end, whole: the win search proves exactly the
// won positions and the loss search exactly the lost ones. A missed root move shows up here
// as an unproven win or loss.
class PublicSetTest : public WinLossSearchTest {
 protected:
  // Each search clears the table twice; a small one keeps 4,000 searches short.
  static void SetUpTestSuite() { MainEngine.ResizeTranspositionTable(18); }
};

TEST_F(PublicSetTest, WinAndLossSearchesAgreeWithTheScores) {
  Options.AnalysisUserBook = false;
  for (const char* set : {"Test_L3_R1", "Test_L2_R1"}) {
    std::ifstream file(std::string(KORBALT_SHARED_DIR) + "/testsets/" + set);
    if (!file) FAIL() << set << " not found under " << KORBALT_SHARED_DIR << " (README: the public test positions)";
    int tested = 0;
    for (std::string line; std::getline(file, line);) {
      std::istringstream fields(line);
      std::string moves;
      int score = 0;
      ASSERT_TRUE(fields >> moves >> score) << line;
      SetPosition(moves);
      EXPECT_EQ(SearchWinLoss(true, Options).proven, score > 0) << set << " " << moves << " " << score;
      EXPECT_EQ(SearchWinLoss(false, Options).proven, score < 0) << set << " " << moves << " " << score;
      ++tested;
    }
    EXPECT_EQ(tested, 1000) << set;
  }
}

}  // namespace
