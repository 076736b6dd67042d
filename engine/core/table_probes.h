// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The transposition table's probe and store rules at the engine's position: inline, for the
// search's hot path.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"

// Horizon of the running search in absolute plies; stored horizons are compared with it.
inline uint32_t Engine::SearchHorizon() const { return uint32_t{MoveCount} + DepthLimit; }

// Node-entry probe at the position on the board, for the node's window alpha, beta.
inline EntryProbe Engine::ProbeNodeEntry(int alpha, int beta) const {
  EntryProbe probe{ReadTableEntry(HashIndexKey), 4, false, 0};
  const TableEntry& e = probe.seen;
  const bool direct = e.lock == HashKey;
  if (!direct && e.lock != MirrorHashKey) return probe;
  // Every hit goes through the mirror test too: on a symmetric position both match and the
  // mirrored move is the equivalent one.
  const int stored = EntryBestMove(e);
  const bool mirrored = e.lock == MirrorHashKey;
  probe.hashMove = stored == 0 ? 0 : (mirrored ? 8 - stored : stored);
  if (EntryHorizon(e) >= SearchHorizon()) {
    const int value = EntryValue(e);
    const bool flagA = EntryFlagASet(e);
    const bool flagB = EntryFlagBSet(e);
    // Only an upper bound can answer at or below alpha: a lower bound there says nothing
    // about the node's window, and taking it made full-depth searches misjudge endgames.
    if ((!flagA && !flagB) || (flagA && flagB && value <= alpha) || (flagB && !flagA && value >= beta)) {
      probe.answered = true;
      probe.value = value;
    }
  }
  return probe;
}

// Enhanced transposition cut-off: would the child after a disc of `side` at (column, slot)
// refute the node? Sets `value` (the negated stored value, for the node) when it does.
// The probe needs only the child's keys, so the Board cell is left alone.
inline bool Engine::ProbeChild(int column, int slot, int side, int beta, int& value) {
  UpdateHashKeys(column, slot, side);
  const TableEntry e = ReadTableEntry(HashIndexKey);
  const bool counts = e.lock != 0 && (e.data & 0xFFFF) != static_cast<uint32_t>(NoValue) &&
                      (e.lock == HashKey || e.lock == MirrorHashKey) && EntryHorizon(e) >= SearchHorizon() &&
                      -EntryValue(e) >= beta &&
                      // a lower bound of the child is only an upper bound of the node's move
                      !(EntryFlagBSet(e) && !EntryFlagASet(e));
  UpdateHashKeys(column, slot, side);
  if (counts) value = -EntryValue(e);
  return counts;
}

// Horizon store: the value a horizon node obtained from the threat search. nodePly is the
// node's SearchPly (before its exit decrement); the entry records one ply less than an
// interior node would.
inline void Engine::StoreHorizon(TableEntry seen, int value, uint32_t nodePly) {
  if (StopSearch.load(std::memory_order_relaxed)) return;
  if (seen.lock != HashKey && seen.lock != MirrorHashKey && seen.lock != 0) return;
  WriteTableEntry(HashIndexKey,
                  {HashKey, PackEntryData(value, MoveCount + nodePly - 1, 0, SearchHorizon(), false, false)});
  if (seen.lock == 0) ++TableFillCount;
}

// Node store at the end of a searched node: its maximum, best move and bound flags.
// A deeper result stays, and so does another position's entry stored more than seven
// plies nearer the start of the game.
inline void Engine::StoreNode(TableEntry seen, int value, int bestMove, bool flagA, bool flagB, int lastChildValue,
                              uint32_t nodePly) {
  if (StopSearch.load(std::memory_order_relaxed)) return;
  if (EntryHorizon(seen) > SearchHorizon()) return;
  if (lastChildValue == NoValue) return;
  const uint32_t ply = MoveCount + nodePly;
  const bool own = seen.lock == HashKey || seen.lock == MirrorHashKey;
  // ply - 7 wraps to a huge number in the first seven plies, so the test cannot pass there.
  if (!own && seen.lock != 0 && EntryPly(seen) < ply - 7) return;
  WriteTableEntry(HashIndexKey, {HashKey, PackEntryData(value, ply, bestMove, SearchHorizon(), flagA, flagB)});
  if (seen.lock == 0) ++TableFillCount;
}
