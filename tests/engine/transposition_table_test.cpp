// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/transposition_table.h"
#include "engine/core/table_probes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/search.h"
#include "engine/services/engine_flags.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/status_text.h"
#include "tests/support/board_picture.h"
#include "tests/support/engine_position.h"

namespace {

// One yellow disc in column 1: HashKey and MirrorHashKey differ.
const BoardPicture OneDiscLeft = {".......", ".......", ".......", ".......", ".......", "Y......"};
// Four discs, not symmetric.
const BoardPicture FourDiscs = {".......", ".......", ".......", ".......", "...R...", "..YYR.."};

// Runs each test against the global MainEngine: a test puts a board up, writes or stores an entry
// for it, then reads that same entry back and compares its bits. Because the engine is shared,
// whatever a test leaves in its fields stays there for the next one unless SetUp or TearDown puts
// it back.
class TranspositionTableTest : public ::testing::Test {
 protected:
  // Gives each test an empty table of 65536 entries and the empty board. DepthLimit 0 together
  // with no discs means a search horizon of 0, which the symmetric-position test relies on for its
  // entry to be deep enough.
  void SetUp() override {
    MainEngine.ResizeTranspositionTable(MinHashExponent);
    MainEngine.ResetPosition();
    MainEngine.SearchPly = 0;
    MainEngine.DepthLimit = 0;
    MainEngine.StopSearch = 0;
  }
  // Both store tests end on a case with StopSearch set. Left on, it would make later stores write
  // nothing.
  void TearDown() override { MainEngine.StopSearch = 0; }

  // The entry of the position on the board, as the rules see it.
  static TableEntry Here() { return MainEngine.ReadTableEntry(MainEngine.HashIndexKey); }
  // Writes past the replacement rules and at the index of the current keys, so the keys must
  // already be those of the wanted position when this is called.
  static void SetHere(TableEntry e) { MainEngine.WriteTableEntry(MainEngine.HashIndexKey, e); }
};

// Pins the layout of the data word: bits 0-9 magnitude, 10-15 ply number, 16 and up the best move,
// 23 the sign, 24-29 the horizon, 30 flagB, 31 flagA. For the first store, 37 is 0x25, ply 7 adds
// 0x1C00, move 5 with the sign gives 0x85, and horizon 10 with flagB gives 0x4A.
TEST_F(TranspositionTableTest, StoredEntriesCarryTheExactBits) {
  SetUpBoard(FourDiscs);
  const TableEntry empty = Here();

  // Lower bound -37, best move 5, stored at ply 4 + 3 with horizon 4 + 6.
  MainEngine.DepthLimit = 6;
  // The arguments after the entry are value, best move, flagA, flagB, the last child's value and
  // the node's ply. The stored ply number and horizon both have the board's MoveCount of 4 added.
  MainEngine.StoreNode(empty, -37, 5, false, true, 12, 3);
  EXPECT_EQ(Here().lock, MainEngine.HashKey);
  EXPECT_EQ(Here().data, 0x4A851C25u);

  // Upper bound 998, best move 7, ply 4 + 2, horizon 4 + 9.
  MainEngine.ClearTranspositionTable();
  MainEngine.DepthLimit = 9;
  MainEngine.StoreNode(Here(), 998, 7, true, true, 0, 2);
  EXPECT_EQ(Here().data, 0xCD071BE6u);

  // A horizon node at ply 5 stores exact 300, no move, one ply less: 4 + 5 - 1.
  MainEngine.ClearTranspositionTable();
  MainEngine.DepthLimit = 4;
  MainEngine.StoreHorizon(Here(), 300, 5);
  EXPECT_EQ(Here().lock, MainEngine.HashKey);
  EXPECT_EQ(Here().data, 0x0800212Cu);

  // Ply number and horizon keep their low 6 bits.
  EXPECT_EQ(PackEntryData(-1020, 64 + 5, 0, 70, false, false), 0x068017FCu);
}

TEST_F(TranspositionTableTest, ClearingKeepsOnlyBestMoveAndSignAndShowsItsStatus) {
  // Static, so that the lambda below can use it without a capture. It therefore outlives the test
  // and must be emptied first in case the test runs again.
  static std::vector<std::string> shown;
  shown.clear();
  StatusTexts.first = [](const std::string& text) { shown.push_back(text); };

  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 8;
  MainEngine.StoreNode(Here(), -500, 6, true, true, 0, 4);
  // Kept to work out the expected word: value -500 with move 6 puts 0x86 into bits 16-23, so
  // clearing must leave 0x0086FC04.
  const uint32_t before = Here().data;
  EXPECT_EQ(MainEngine.TableFillCount, 1u);

  MainEngine.ClearTranspositionTable();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(Here().lock, 0u);
  EXPECT_EQ(Here().data, (before & 0x00FF0000u) | 0xFC04u);  // magnitude 4, ply 63
  EXPECT_EQ(MainEngine.TableFillCount, 0u);

  // This variant clears as well but reports two texts, in this order, where the plain clearing
  // above reported none.
  ClearTranspositionTableShown();
  // Taken out again so that later tests do not write into the list.
  StatusTexts.first = nullptr;
  EXPECT_EQ(shown, (std::vector<std::string>{MessageText("_delhash"), MessageText("_hashdel")}));
}

TEST_F(TranspositionTableTest, FillPercentageCountsStoresIntoEmptyEntries) {
  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 8;
  const TableEntry empty = Here();
  // The fill count goes by the lock of the entry handed in: lock 0 counts as a new entry, the
  // node's own lock in the next call does not.
  MainEngine.StoreNode(empty, 10, 4, false, false, 0, 2);
  MainEngine.StoreNode(Here(), 11, 4, false, false, 0, 2);  // over its own entry: not a new one
  EXPECT_EQ(MainEngine.TableFillCount, 1u);

  // 37 % of 65536 entries is 24248.32: the percentage is cut, not rounded.
  MainEngine.TableFillCount = 24248;
  // 24248 * 100 / 65536 is 36.9995 and gives 36; one entry more makes 37.001 and gives 37. The
  // numbers hold only for the table size chosen in SetUp.
  EXPECT_EQ(MainEngine.TableFillPercent(), 36);
  MainEngine.TableFillCount = 24249;
  EXPECT_EQ(MainEngine.TableFillPercent(), 37);
}

// One stored entry, the window it is probed with, and the expected outcome. The flags give the
// kind of value: both false is exact, only flagB is a lower bound, both true is an upper bound.
struct EntryCase {
  const char* situation;
  enum Lock { Own, Mirror, Other } lock;
  int value;
  int bestMove;
  bool flagA, flagB;
  uint32_t horizon;        // stored
  uint32_t searchHorizon;  // MoveCount + DepthLimit of the probing node
  int alpha, beta;
  bool answered;
  // Expected even when the probe does not answer, since an entry that is too shallow or has the
  // wrong bound still supplies a move to try first.
  int hashMove;
};

// An entry answers only if its lock is the position's key or mirror key, its horizon reaches the
// search horizon, and its value is exact, an upper bound at or below alpha, or a lower bound at or
// above beta. Mirrored moves become 8 minus the column, so 3 turns into 5, while 0 stays 0 for no
// move.
TEST_F(TranspositionTableTest, NodeEntryProbeFollowsTheBoundRules) {
  const EntryCase cases[] = {
      {"exact, deep enough: any window", EntryCase::Own, -15, 3, false, false, 10, 10, 100, 200, true, 3},
      {"exact, deeper than needed", EntryCase::Own, -15, 3, false, false, 10, 9, 100, 200, true, 3},
      {"exact, too shallow", EntryCase::Own, -15, 3, false, false, 10, 11, -1000, 1000, false, 3},
      {"upper bound at or below alpha", EntryCase::Own, 20, 2, true, true, 10, 10, 30, 40, true, 2},
      {"upper bound above alpha", EntryCase::Own, 20, 2, true, true, 10, 10, 10, 40, false, 2},
      {"lower bound at or above beta", EntryCase::Own, 50, 6, false, true, 10, 10, 10, 40, true, 6},
      // A lower bound says nothing about whether the value lies below alpha.
      {"lower bound at or below alpha", EntryCase::Own, 50, 6, false, true, 10, 10, 60, 70, false, 6},
      {"lower bound inside the window", EntryCase::Own, 50, 6, false, true, 10, 10, 10, 60, false, 6},
      {"mirror hit mirrors the move", EntryCase::Mirror, 5, 3, false, false, 10, 11, -1000, 1000, false, 5},
      {"mirror hit answers too", EntryCase::Mirror, 5, 3, false, false, 10, 10, -1000, 1000, true, 5},
      {"hit without a best move", EntryCase::Own, 5, 0, true, true, 10, 11, -1000, 1000, false, 0},
      {"another position: centre first", EntryCase::Other, 5, 1, false, false, 60, 1, -1000, 1000, false, 4},
  };
  // The board must not be symmetric: with equal keys the Own and Mirror cases could not be told
  // apart.
  SetUpBoard(OneDiscLeft);
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.situation);
    const uint32_t lock = c.lock == EntryCase::Own      ? MainEngine.HashKey
                          : c.lock == EntryCase::Mirror ? MainEngine.MirrorHashKey
                                                        : MainEngine.HashKey ^ 1;
    SetHere({lock, PackEntryData(c.value, 7, c.bestMove, c.horizon, c.flagA, c.flagB)});
    // The probe compares horizons counted from the empty board, so the disc already played is
    // subtracted: search horizon 10 needs DepthLimit 9 here.
    MainEngine.DepthLimit = c.searchHorizon - MainEngine.MoveCount;
    const EntryProbe probe = MainEngine.ProbeNodeEntry(c.alpha, c.beta);
    EXPECT_EQ(probe.answered, c.answered);
    if (c.answered) {
      EXPECT_EQ(probe.value, c.value);
    }
    EXPECT_EQ(probe.hashMove, c.hashMove);
    // The probe also hands back the entry as it was read, with its lock unchanged even on a mirror
    // hit or for another position.
    EXPECT_EQ(probe.seen.lock, lock);
  }
}

// With both keys equal the lock matches either way, and the mirror reading wins: stored move 3
// comes back as 5. On a symmetric board both columns are worth the same.
TEST_F(TranspositionTableTest, SymmetricPositionHitsMirrorTheBestMove) {
  ASSERT_EQ(MainEngine.HashKey, MainEngine.MirrorHashKey);  // the empty board
  SetHere({MainEngine.HashKey, PackEntryData(0, 1, 3, 40, false, false)});
  EXPECT_EQ(MainEngine.ProbeNodeEntry(-1000, 1000).hashMove, 5);
}

// An entry for the position after a move, with its value seen from the side to move there. beta
// belongs to the node before the move, so the two have opposite signs.
struct ChildCase {
  const char* situation;
  bool mirrorLock;
  int value;
  uint32_t ply;
  bool flagA, flagB;
  uint32_t horizon;
  int beta;
  bool counts;
};

// A child value of -60 is worth 60 to the node, which reaches beta 50 but not 70. An upper bound
// on the child becomes a lower bound for the node and can cut; a lower bound cannot. The child's
// entry must also reach horizon 12, so 11 is too shallow.
TEST_F(TranspositionTableTest, ChildProbeCutsWhenTheChildRefutesTheNode) {
  const ChildCase cases[] = {
      {"child lost by more than beta", false, -60, 9, false, false, 12, 50, true},
      {"child lost, but not by beta", false, -60, 9, false, false, 12, 70, false},
      {"found under the child's mirror key", true, -60, 9, false, false, 12, 50, true},
      {"an upper bound of the child refutes too", false, -60, 9, true, true, 12, 50, true},
      // A lower bound of the child only says the node's move is at most 60.
      {"a lower bound of the child does not", false, -60, 9, false, true, 12, 50, false},
      {"too shallow", false, -60, 9, false, false, 11, 50, false},
      {"1020 at ply 0 is no result", false, 1020, 0, false, false, 12, -1020, false},
      {"1020 at another ply counts", false, 1020, 1, false, false, 12, -1020, true},
  };
  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 8;  // search horizon 12
  const int column = 4;
  const int slot = MainEngine.FreeCells[column];
  // Saved to check that the probe, which looks up the child's keys, leaves the node's keys as they
  // were.
  const uint32_t keys[] = {MainEngine.HashIndexKey, MainEngine.HashKey, MainEngine.MirrorHashKey};
  for (const ChildCase& c : cases) {
    SCOPED_TRACE(c.situation);
    // Moves only the keys to the child, without a disc on the board, so that SetHere writes into
    // the child's entry. The same call after it brings the node's keys back.
    MainEngine.UpdateHashKeys(column, slot, Yellow);
    SetHere({c.mirrorLock ? MainEngine.MirrorHashKey : MainEngine.HashKey,
             PackEntryData(c.value, c.ply, 2, c.horizon, c.flagA, c.flagB)});
    MainEngine.UpdateHashKeys(column, slot, Yellow);

    int value = 0;
    EXPECT_EQ(MainEngine.ProbeChild(column, slot, Yellow, c.beta, value), c.counts);
    if (c.counts) {
      EXPECT_EQ(value, -c.value);
    }
    EXPECT_EQ(MainEngine.Cell(column, slot), Empty);
    EXPECT_EQ(MainEngine.HashIndexKey, keys[0]);
    EXPECT_EQ(MainEngine.HashKey, keys[1]);
    EXPECT_EQ(MainEngine.MirrorHashKey, keys[2]);
  }
}

// The entry seen at node entry and whether a store may replace it. The horizon store test uses the
// same struct but leaves lastChild at 0, as StoreHorizon takes no such value.
struct StoreCase {
  const char* situation;
  enum Lock { Empty, Own, Mirror, Other } lock;
  uint32_t ply;      // of the entry seen at node entry
  uint32_t horizon;  // of the entry seen at node entry
  // NoValue means the last child gave no usable result and blocks the store; -NoValue is a real
  // loss and does not.
  int lastChild;
  bool stop;
  bool written;
};

// Another position's entry gives way only from ply 20 - 7 = 13 on: 12 stays, 13 goes. The node's
// own or mirror entry is exempt from that. Whatever the lock, an entry with a horizon above 24
// stays, while an equal one is overwritten.
TEST_F(TranspositionTableTest, NodeStoreKeepsDeeperAndEarlierEntries) {
  // MoveCount 4 + node ply 16 = ply 20; search horizon 4 + 20 = 24.
  const StoreCase cases[] = {
      {"empty entry", StoreCase::Empty, 63, 0, 0, false, true},
      {"another position ten plies earlier stays", StoreCase::Other, 10, 5, 0, false, false},
      {"another position eight plies earlier stays", StoreCase::Other, 12, 5, 0, false, false},
      {"another position seven plies earlier goes", StoreCase::Other, 13, 5, 0, false, true},
      {"another position later goes", StoreCase::Other, 30, 5, 0, false, true},
      {"own entry, however early", StoreCase::Own, 2, 5, 0, false, true},
      {"mirror entry, however early", StoreCase::Mirror, 2, 5, 0, false, true},
      {"own entry of the same horizon", StoreCase::Own, 20, 24, 0, false, true},
      {"own entry of a deeper search stays", StoreCase::Own, 20, 25, 0, false, false},
      {"empty entry with a deeper horizon stays", StoreCase::Empty, 63, 25, 0, false, false},
      {"last child had no value", StoreCase::Empty, 63, 0, NoValue, false, false},
      {"last child lost outright", StoreCase::Empty, 63, 0, -NoValue, false, true},
      {"stopped search", StoreCase::Own, 20, 5, 0, true, false},
  };
  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 20;
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.situation);
    const uint32_t lock = c.lock == StoreCase::Empty    ? 0
                          : c.lock == StoreCase::Own    ? MainEngine.HashKey
                          : c.lock == StoreCase::Mirror ? MainEngine.MirrorHashKey
                                                        : MainEngine.HashKey ^ 0x100;
    // Value, move and flags all differ from those stored below, so an entry that was wrongly kept
    // or wrongly replaced shows up in the comparison.
    const TableEntry seen = {lock, PackEntryData(77, c.ply, 1, c.horizon, true, true)};
    SetHere(seen);
    // Reset for each case, so that the count afterwards is 1 exactly when this store filled an
    // empty entry.
    MainEngine.TableFillCount = 0;
    MainEngine.StopSearch = c.stop;

    MainEngine.StoreNode(seen, -99, 6, false, true, c.lastChild, 16);

    const TableEntry expected = {MainEngine.HashKey, PackEntryData(-99, 20, 6, 24, false, true)};
    EXPECT_EQ(Here().lock, c.written ? expected.lock : seen.lock);
    EXPECT_EQ(Here().data, c.written ? expected.data : seen.data);
    EXPECT_EQ(MainEngine.TableFillCount, c.written && c.lock == StoreCase::Empty ? 1u : 0u);
  }
}

TEST_F(TranspositionTableTest, NodeStoreNeverReplacesAnotherPositionInTheFirstSevenPlies) {
  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 3;
  // Ply 4 + 2 = 6: the difference 6 - 7 wraps, so not even ply number 63 gives way.
  const TableEntry seen = {MainEngine.HashKey ^ 0x100, PackEntryData(0, 63, 0, 0, false, false)};
  SetHere(seen);
  MainEngine.StoreNode(seen, 5, 4, false, false, 0, 2);
  EXPECT_EQ(Here().lock, seen.lock);
}

// The entry now in the table has horizon 60 against the node's 10 and would block the store if it
// were looked at again. That the store goes through and counts as a new entry shows that only the
// handed-in copy decides.
TEST_F(TranspositionTableTest, NodeStoreDecidesOnTheEntryReadAtNodeEntry) {
  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 6;
  const TableEntry seen = Here();                                                   // empty when the node began
  SetHere({MainEngine.HashKey ^ 0x100, PackEntryData(3, 1, 1, 60, false, false)});  // a child wrote here since
  MainEngine.StoreNode(seen, 5, 4, false, false, 0, 2);
  EXPECT_EQ(Here().lock, MainEngine.HashKey);
  EXPECT_EQ(MainEngine.TableFillCount, 1u);
}

// Unlike StoreNode, this store compares neither horizon nor ply: an own entry with horizon 40 is
// overwritten by one with horizon 6, and another position's entry stays however late its ply. What
// is written is exact and has no move, with 4 + 3 - 1 = 6 as both ply and horizon.
TEST_F(TranspositionTableTest, HorizonStoreWritesOnlyIntoItsOwnOrAnEmptyEntry) {
  const StoreCase cases[] = {
      {"empty entry", StoreCase::Empty, 63, 0, 0, false, true},
      {"own entry, even a deeper one", StoreCase::Own, 30, 40, 0, false, true},
      {"mirror entry", StoreCase::Mirror, 30, 5, 0, false, true},
      {"another position's entry stays", StoreCase::Other, 60, 0, 0, false, false},
      {"stopped search", StoreCase::Empty, 63, 0, 0, true, false},
  };
  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 2;
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.situation);
    const uint32_t lock = c.lock == StoreCase::Empty    ? 0
                          : c.lock == StoreCase::Own    ? MainEngine.HashKey
                          : c.lock == StoreCase::Mirror ? MainEngine.MirrorHashKey
                                                        : MainEngine.HashKey ^ 0x100;
    const TableEntry seen = {lock, PackEntryData(77, c.ply, 1, c.horizon, true, true)};
    SetHere(seen);
    MainEngine.TableFillCount = 0;
    MainEngine.StopSearch = c.stop;

    MainEngine.StoreHorizon(seen, -250, 3);

    EXPECT_EQ(Here().lock, c.written ? MainEngine.HashKey : seen.lock);
    EXPECT_EQ(Here().data, c.written ? PackEntryData(-250, 6, 0, 6, false, false) : seen.data);
    EXPECT_EQ(MainEngine.TableFillCount, c.written && c.lock == StoreCase::Empty ? 1u : 0u);
  }
}

TEST_F(TranspositionTableTest, ResizingGivesAClearedTableOfTheFittedSize) {
  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 6;
  MainEngine.StoreNode(Here(), 5, 4, false, false, 0, 2);

  // The result may be below the requested 17, so the checks use the returned exponent and a range
  // instead of a fixed size.
  EXPECT_EQ(MainEngine.ResizeTranspositionTable(17), MainEngine.HashExponent);
  EXPECT_GE(MainEngine.HashExponent, MinHashExponent);
  EXPECT_LE(MainEngine.HashExponent, 17);
  EXPECT_EQ(MainEngine.TableEntryCount(), uint64_t{1} << MainEngine.HashExponent);
  EXPECT_EQ(MainEngine.TableFillCount, 0u);
  EXPECT_EQ(Here().lock, 0u);
  // The mask leaves out the best move and sign bits, which a cleared entry may still carry.
  EXPECT_EQ(Here().data & 0xFF00FFFFu, 0xFC04u);

  // Exponents outside the menu's 16..27 are brought into it.
  EXPECT_EQ(MainEngine.ResizeTranspositionTable(3), MinHashExponent);
  EXPECT_EQ(MainEngine.TableEntryCount(), uint64_t{1} << MinHashExponent);
}

// What a clearing of every entry leaves: lock 0, magnitude 4, ply number 63, and the best
// move and sign bits as they were.
TableEntry RealClear(TableEntry e) { return {0, (e.data & 0x00FF0000u) | 0xFC04u}; }

// Searches the position after 44 with every root move to depth 9 and returns the value sum
// and the node count.
std::pair<int, uint64_t> SearchEveryRootMove() {
  SetPosition("44");
  // Both runs must start from the same search state, so that a leftover table entry is the only
  // thing that could make the second one differ.
  MainEngine.ResetSearchTables();
  MainEngine.NodeCount = 0;
  int sum = 0;
  for (int column = 1; column <= 7; ++column) {
    // The root move counts as ply 1. The limits are set anew for each column so that every root
    // move is searched under the same conditions.
    MainEngine.SearchPly = 1;
    MainEngine.DepthLimit = 9;
    MainEngine.EtcPlyLimit = 3;
    MainEngine.IterationDepth = 9;
    const int slot = MainEngine.DropDisc(column, Yellow);
    // The table is not cleared between columns, so later columns may use entries of earlier ones.
    // The sum serves only as a fingerprint to compare two runs.
    sum += MainEngine.NodeSearch(Red, -1000, 1000, column, true);
    MainEngine.TakeBackDisc(column, slot, Yellow);
  }
  return {sum, MainEngine.NodeCount};
}

TEST_F(TranspositionTableTest, AfterClearingNoEntryOfAnEarlierSearchIsSeen) {
  // Keeps book values out, so that the node count depends on the search and the table alone.
  MainEngine.UseBook = false;
  const auto fresh = SearchEveryRootMove();
  std::vector<TableEntry> before(MainEngine.TableEntryCount());
  for (uint32_t i = 0; i < before.size(); ++i) before[i] = MainEngine.ReadTableEntry(i);
  // Guards against an empty proof: with hardly any entries stored, the comparison below would show
  // little.
  ASSERT_GT(MainEngine.TableFillCount, 1000u);

  MainEngine.ClearTranspositionTable();
  EXPECT_EQ(MainEngine.TableFillCount, 0u);
  for (uint32_t i = 0; i < before.size(); ++i) {
    const TableEntry now = MainEngine.ReadTableEntry(i);
    const TableEntry expected = RealClear(before[i]);
    ASSERT_EQ(now.lock, expected.lock) << "entry " << i;
    ASSERT_EQ(now.data, expected.data) << "entry " << i;
  }
  // The same search again finds nothing of the first one: the very same tree.
  EXPECT_EQ(SearchEveryRootMove(), fresh);
}

// Entries 64 to 71 share a cache line. Writing one of them after a clearing must not bring back
// the old contents of its neighbours.
TEST_F(TranspositionTableTest, AStoreAfterClearingLeavesTheRestOfItsCacheLineCleared) {
  const TableEntry first = {0x1234, PackEntryData(-17, 12, 3, 20, false, true)};
  const TableEntry second = {0x5678, PackEntryData(250, 9, 6, 22, true, true)};
  MainEngine.WriteTableEntry(64, first);
  MainEngine.WriteTableEntry(65, second);  // same line of eight entries
  MainEngine.ClearTranspositionTable();
  MainEngine.WriteTableEntry(64, {0x9ABC, PackEntryData(1, 1, 1, 1, false, false)});
  EXPECT_EQ(MainEngine.ReadTableEntry(64).lock, 0x9ABCu);
  EXPECT_EQ(MainEngine.ReadTableEntry(65).lock, 0u);
  EXPECT_EQ(MainEngine.ReadTableEntry(65).data, RealClear(second).data);
  MainEngine.ClearTranspositionTable();
  // Move 6 and a positive value leave 0x0006FC04, and a further clearing maps that word onto
  // itself.
  EXPECT_EQ(MainEngine.ReadTableEntry(65).data, RealClear(second).data);  // cleared twice is cleared once
}

// Entry 7 is never written again, while entry 1000 in another line gets a new store after each
// clearing. However many clearings have passed, the old entry must not reappear as current when a
// number is used again.
TEST_F(TranspositionTableTest, EntriesStayClearedWhenTheEpochNumbersComeRound) {
  const TableEntry stored = {0x1234, PackEntryData(-17, 12, 3, 20, false, true)};
  MainEngine.WriteTableEntry(7, stored);
  for (int clearing = 1; clearing <= 600; ++clearing) {
    MainEngine.ClearTranspositionTable();
    MainEngine.WriteTableEntry(1000,
                               {0x42, PackEntryData(clearing % 500, 5, 1, 5, false, false)});  // another line moves on
    ASSERT_EQ(MainEngine.ReadTableEntry(7).lock, 0u) << "after clearing " << clearing;
    ASSERT_EQ(MainEngine.ReadTableEntry(7).data, RealClear(stored).data) << "after clearing " << clearing;
  }
}

// RequestTranspositionTable sets HashExponent and the fill count at once but keeps the old array;
// the first NodeSearch then builds the new one. Between the two, HashExponent and TableEntryCount
// do not agree.
TEST_F(TranspositionTableTest, ARequestedTableIsBuiltBeforeTheFirstSearch) {
  SetUpBoard(FourDiscs);
  MainEngine.DepthLimit = 6;
  MainEngine.StoreNode(Here(), 5, 4, false, false, 0, 2);

  const int exponent = MainEngine.RequestTranspositionTable(18);
  EXPECT_EQ(MainEngine.HashExponent, exponent);
  EXPECT_EQ(MainEngine.TableEntryCount(), uint64_t{1} << MinHashExponent);  // not built yet
  EXPECT_EQ(MainEngine.TableFillCount, 0u);

  MainEngine.UseBook = false;
  MainEngine.SearchPly = 1;
  MainEngine.DepthLimit = 3;
  MainEngine.EtcPlyLimit = -3;
  MainEngine.IterationDepth = 3;
  const int slot = MainEngine.DropDisc(4, Yellow);
  MainEngine.NodeSearch(Red, -1000, 1000, 4, true);
  MainEngine.TakeBackDisc(4, slot, Yellow);
  EXPECT_EQ(MainEngine.TableEntryCount(), uint64_t{1} << exponent);
  EXPECT_GT(MainEngine.TableFillCount, 0u);

  // If this built the table again, the entries just stored would be lost and the fill count would
  // drop to 0.
  MainEngine.EnsureTranspositionTable();  // nothing left to build: the table stays
  EXPECT_GT(MainEngine.TableFillCount, 0u);
}

}  // namespace
