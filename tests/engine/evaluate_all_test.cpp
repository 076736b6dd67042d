// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/evaluate_all.h"

#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/database.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/value_text.h"
#include "tests/support/analysis_fixture.h"
#include "tests/support/database_record_bytes.h"

namespace {

using EvaluateAllTest = AnalysisTest;

// Middle-game and endgame positions with at most 16 empty cells: wins, draws and losses,
// full columns among them.
const char* const ReferencePositions[] = {
    "1233722555341451114725221333",
    "6672375354252731116762237724",
    "21253774536432517717274325",
    "754732466173162124726115261",
    "36127316172165452675422251",
    "651142666562345525716135112",
    "2252576253462244111563365343671351441",
    "171231226144413625631766635232354",
    "743147475311235374153667575364254661",
    "212511372171451342247267463534",
    "717363143443212232161127257737",
    "6627147342711525531721513255667274",
    "13262762123156772757355675115",
    "424417677226524462435517775623",
    "743274346515421633351177641473615725",
    "1421135632134425715633123444226",
    // The side to move has a four-completing drop: the other columns are still judged right.
    "265127416472451113514722552774",
    "62137244444215246732157677672333",
    "61214551171525146343563365767227",
    "47442364621342331111553747715666555226",
};

TEST_F(EvaluateAllTest, EveryColumnAsTheReferenceSolverJudgesIt) {
  for (const char* moves : ReferencePositions) {
    SetPosition(moves);
    const PositionSnapshot before = PositionSnapshot::Take();
    sink_.fields.fill("?");
    const ColumnValues found = EvaluateAll(true, Options);
    EXPECT_EQ(PositionSnapshot::Take(), before) << moves;
    EXPECT_FALSE(found.cancelled);
    int expectedBest = -NoValue;
    for (int column = 1; column <= 7; ++column) {
      const auto outcome = ReferenceColumnOutcome(moves, column);
      const std::string& text = sink_.fields[column];
      if (!outcome) {
        EXPECT_EQ(text, "%") << moves << " column " << column;
        EXPECT_EQ(found.value[column], -NoValue) << moves << " column " << column;
        continue;
      }
      expectedBest = std::max(expectedBest, found.value[column]);
      EXPECT_EQ(Sign(found.value[column]), *outcome) << moves << " column " << column << ": " << text;
      const char* shown = *outcome > 0 ? "+ " : *outcome < 0 ? "- " : "=";
      EXPECT_TRUE(text.starts_with(shown)) << moves << " column " << column << ": " << text;
    }
    EXPECT_EQ(found.Best(), expectedBest) << moves;
  }
}

// Immediate wins and forced blocks decide columns before any search.
TEST_F(EvaluateAllTest, ImmediateWinsAndForcedBlocks) {
  const struct {
    const char* moves;
    const char* texts[8];  // per column 1..7
  } cases[] = {
      // Red completes four in column 1; yellow threatens columns 3 and 7 as well.
      {"4151612", {"", "+ (1)", "- (2)", "- (2)", "- (2)", "- (2)", "- (2)", "- (2)"}},
      // Yellow threatens columns 3 and 7: every column is lost at once.
      {"41516", {"", "- (2)", "- (2)", "- (2)", "- (2)", "- (2)", "- (2)", "- (2)"}},
      // One threat in column 4: the others lose at once, column 4 is left to the search.
      {"41424", {"", "- (2)", "- (2)", "- (2)", "?", "- (2)", "- (2)", "- (2)"}},
  };
  // Stopped as the search begins: what is decided by then came from the short-cuts.
  sink_.onStatus = [](const std::string& text) {
    if (text.starts_with(MessageText("_depthx"))) MainEngine.StopSearch = 1;
  };
  for (const auto& c : cases) {
    SetPosition(c.moves);
    sink_.fields.fill("?");
    const ColumnValues found = EvaluateAll(true, Options);
    for (int column = 1; column <= 7; ++column) {
      const std::string expected = c.texts[column];
      EXPECT_EQ(sink_.fields[column], expected) << c.moves << " column " << column;
      const int value = expected == "?" ? -NoValue : expected == "+ (1)" ? WinValue - 1 : -(WinValue - 2);
      EXPECT_EQ(found.value[column], value) << c.moves << " column " << column;
    }
  }
}

// A decided column goes into the user book with 1000 - |v| and its win flag, a drawn one with
// 44; a second evaluation shows the stored texts, carries their values and writes nothing.
TEST_F(EvaluateAllTest, UserBookRecordsAreWrittenOnceAndReadBack) {
  const std::string moves = "171231226144413625631766635232354";  // drawn columns and quick losses
  SetPosition(moves);
  const ColumnValues first = EvaluateAll(true, Options);
  std::vector<StoredResult> expected;
  for (int column = 1; column <= 7; ++column) {
    if (MainEngine.FreeCells[column] == 0) continue;
    const int v = first.value[column];
    const int count = v == 0 ? 44 : WinValue - std::abs(v);
    if (count >= 10) expected.push_back({CodeAfter(column), count % 64, v >= 0});
  }
  ASSERT_FALSE(expected.empty());
  const auto sorted = [](std::vector<StoredResult> records) {
    std::sort(records.begin(), records.end(), [](auto& a, auto& b) { return a.code < b.code; });
    return records;
  };
  expected = sorted(expected);
  EXPECT_EQ(sorted(UserBookRecords(folder_, MainEngine.MoveCount)), expected);

  sink_.fields.fill("?");
  const ColumnValues second = EvaluateAll(true, Options);
  EXPECT_EQ(sorted(UserBookRecords(folder_, MainEngine.MoveCount)), expected) << "the second run wrote again";
  for (int column = 1; column <= 7; ++column) {
    if (MainEngine.FreeCells[column] == 0) continue;
    const std::string& text = sink_.fields[column];
    if (WinValue - std::abs(first.value[column]) < 10 && first.value[column] != 0) continue;  // not stored
    EXPECT_NE(text.find('['), std::string::npos) << "column " << column << ": " << text;
    EXPECT_EQ(second.value[column], BookTextValue(text)) << "column " << column;
    EXPECT_EQ(Sign(second.value[column]), Sign(first.value[column])) << "column " << column;
  }
}

TEST_F(EvaluateAllTest, WithoutReportsNothingIsShownOrWritten) {
  SetPosition("171231226144413625631766635232354");
  EXPECT_EQ(EvaluateAll(false, Options).Best(), 0);
  EXPECT_EQ(sink_.statuses.size() + sink_.searchInfos.size() + sink_.locks + sink_.busyCursors, 0u);
  EXPECT_TRUE(std::all_of(sink_.fields.begin() + 1, sink_.fields.end(), [](auto& t) { return t == "?"; }));
  EXPECT_TRUE(UserBookRecords(folder_, MainEngine.MoveCount).empty());
}

// Cancelled once the first column is decided: the undecided columns keep "?", nothing is
// declared drawn, and the controls and cursor come back.
TEST_F(EvaluateAllTest, CancellingLeavesQuestionMarksAndWritesNoDraws) {
  SetPosition("274552224131661");
  sink_.onField = [&](int, const std::string& text) {
    if (text != "?") MainEngine.StopSearch = 1;
  };
  const ColumnValues found = EvaluateAll(true, Options);
  EXPECT_TRUE(found.cancelled);
  int open = 0;
  for (int column = 1; column <= 7; ++column) {
    if (found.value[column] != -NoValue) continue;
    ++open;
    EXPECT_EQ(sink_.fields[column], "?") << "column " << column;
  }
  EXPECT_GT(open, 0);
  for (const StoredResult& record : UserBookRecords(folder_, MainEngine.MoveCount)) EXPECT_NE(record.count, 44);
  EXPECT_EQ(sink_.locks, 1);
  EXPECT_EQ(sink_.unlocks, 1);
  EXPECT_EQ(sink_.idleCursors, 1);
  EXPECT_EQ(sink_.statuses.back(), MessageText("_fertig"));
  EXPECT_EQ(MainEngine.StopSearch, 0);
  EXPECT_EQ(Flags.EngineBusy, 0);
}

// A database of eight-disc positions holding a single record: every other such position is
// won for yellow. From seven discs each red move is then lost by the database, also the one
// that makes a red threat, and nothing is searched beyond it.
TEST_F(EvaluateAllTest, DatabaseDecidesEveryColumnBeforeItsDepth) {
  const std::string oneRecord = OneRecordDatabase(0, 0);  // lost for the side to move
  folder_.Write("books/book.8", oneRecord);
  cDB database(0, ProgramFolder, FixtureCheck(0, oneRecord));
  ASSERT_TRUE(database.IsAvailable());
  PositionDatabase[0] = &database;
  SetPosition("3246461");  // red's move into column 6 makes three in a column
  const ColumnValues found = EvaluateAll(true, Options);
  PositionDatabase[0] = nullptr;
  for (int column = 1; column <= 7; ++column) {
    EXPECT_EQ(sink_.fields[column], "- (" + MessageText("_book") + ")") << "column " << column;
    EXPECT_LE(found.value[column], -800) << "column " << column;
  }
  EXPECT_EQ(std::count(sink_.statuses.begin(), sink_.statuses.end(), MessageText("_depthx") + " 1"), 1);
}

// Red can complete four in column 1 and plays elsewhere: yellow must block, but the position
// before the block has eight discs and its record decides the move. The deepening stops
// before it sees past the block, so without the record the move would pass for a draw.
TEST_F(EvaluateAllTest, DatabaseDecidesTheMovesBesideAnOwnFour) {
  SetPosition("54622354");
  const std::string record = EncodeDatabaseRecord(MainEngine.ComputePositionCode());  // lost for yellow
  folder_.Write("books/book.8", record);
  cDB database(0, ProgramFolder, FixtureCheck(0, record));
  ASSERT_TRUE(database.IsAvailable());
  PositionDatabase[0] = &database;
  SetPosition("5462235");
  const ColumnValues found = EvaluateAll(true, Options);
  PositionDatabase[0] = nullptr;
  const std::string book = " (" + MessageText("_book") + ")";
  EXPECT_EQ(sink_.fields[1], "+ (1)");
  EXPECT_EQ(sink_.fields[4], "+" + book);
  EXPECT_GE(found.value[4], 800);
  for (int column : {2, 3, 5, 6, 7}) {  // every other eight-disc position is won for yellow
    EXPECT_EQ(sink_.fields[column], "-" + book) << "column " << column;
    EXPECT_LE(found.value[column], -800) << "column " << column;
  }
}

TEST_F(EvaluateAllTest, FinishedGameIsNotEvaluated) {
  SetPosition("1212121");
  MainEngine.GameOver = true;
  const ColumnValues found = EvaluateAll(true, Options);
  EXPECT_EQ(found.Best(), -NoValue);
  EXPECT_FALSE(found.cancelled);
  EXPECT_EQ(sink_.busyCursors, 0);
}

}  // namespace
