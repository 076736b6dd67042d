// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/game_controller.h"

#include <QCoreApplication>

#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/engine_clock.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/status_text.h"
#include "game/game_record.h"
#include "net/net_message.h"

namespace {

// Lets the window draw what changed. Clicks and keys stay queued: served here, inside an
// engine report, a click would wait for the very engine that waits for the report.
void ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

GameController::GameController(ControllerView& view) : view_(view) {
  Options.OpponentMode = OpponentKind::PlayerEngine;
}

void GameController::StopAndWaitEngine() {
  cKorbalt* engine = view_.Engine();
  if (!engine) return;
  // While the window waits, a move the engine reports must not restart its match loop.
  ++waiting_;
  engine->StopAndWaitEngine();
  --waiting_;
}

void GameController::StartEngine(EngineCommandCode command) {
  cKorbalt* engine = view_.Engine();
  if (!engine) return;
  ++waiting_;
  engine->StopAndWaitEngine();
  --waiting_;
  engine->StartEngine(command);
}

void GameController::OptionsChanged() {
  if (cKorbalt* engine = view_.Engine()) engine->UpdateOptions(Options);
}

bool GameController::EngineIdle() {
  const cKorbalt* engine = view_.Engine();
  return !engine || engine->IsIdle();
}

OpponentKind GameController::KindOf(QAction* entry) const {
  for (OpponentKind kind :
       {OpponentKind::EnginePlayer, OpponentKind::TwoPlayers, OpponentKind::EngineEngine, OpponentKind::Network})
    if (entry == view_.ModeEntry(kind)) return kind;
  return OpponentKind::PlayerEngine;
}

void GameController::PlayHumanMove(int column, int /*slot*/) {
  if (view_.NetworkModeOn() && view_.RemoteToMove()) return;  // the network peer is to move
  CancelEngine();
  // A command that did not stop within the wait still owns the position.
  if (Flags.EngineBusy.load(std::memory_order_relaxed) || !EngineIdle()) return;
  view_.RestoreKeyFocus();
  if (view_.WinBlinking() || MainEngine.GameOver || Mode() == OpponentKind::EngineEngine) return;
  const int slot = DropSlot(column);
  if (slot == 0) return;
  view_.PlayHumanDisc(column, slot);
  ProcessPendingEvents();  // the disc is drawn before the engine starts
  view_.SendIfNetworkGame(MoveMessage(column), true);
  if (!Flags.RandomOpeningRunning.load(std::memory_order_relaxed) && Mode() != OpponentKind::TwoPlayers &&
      MainEngine.MoveCount < MaxMoves && !view_.WinBlinking())
    StartEngine(EngineCommandCode::ComputeMove);
}

void GameController::DropInColumn(int column) {
  view_.RestoreKeyFocus();
  const int slot = DropSlot(column);
  if (slot != 0) PlayHumanMove(column, slot);
}

void GameController::NewGame(bool full) {
  // In the match mode the request normally comes from the engine's own loop, inside a
  // report, and must not wait for it; one from the user waits, so that the engine never
  // finds the position changed under it.
  if (full && (Mode() != OpponentKind::EngineEngine || !view_.InEngineReport())) StopAndWaitEngine();
  if (full) ProcessPendingEvents();
  view_.ClearGame();
  ResetGameState();
  Flags.EngineBusy.store(0, std::memory_order_relaxed);
  MainEngine.StopSearch.store(1, std::memory_order_relaxed);
  MainEngine.GameOver = false;
  if (full) {
    view_.ClearSearchInfo();
    SetStatusText2("");
    view_.RestoreKeyFocus();
    SetIdleControls(true);
    view_.ShowBoardIdle();
  }
  view_.ShowNewBoard();
  // The engine does not play in network mode: clearing the table there would only cost time.
  if (!firstNewGame_ && !view_.NetworkModeOn()) ClearTranspositionTableShown();
  firstNewGame_ = false;
  SetStatusText(MessageText("_newgame"));
  if (!full) return;
  if (Mode() == OpponentKind::EnginePlayer && !Flags.RandomOpeningRunning.load(std::memory_order_relaxed))
    StartEngine(EngineCommandCode::ComputeMove);
  // An idle engine starts the match again; inside the match's own report it simply goes on.
  if (Mode() == OpponentKind::EngineEngine && view_.Engine() && EngineIdle()) StartEngine(EngineCommandCode::EngineMatch);
  view_.SendIfNetworkGame("N", false);
}

void GameController::SetIdleControls(bool idle) {
  view_.RestoreKeyFocus();
  view_.SetIdleControls(idle);
}

void GameController::ChooseMode(QAction* entry) {
  StopAndWaitEngine();
  view_.RestoreKeyFocus();
  if (entry != markedMode_) {
    if (markedMode_) markedMode_->setChecked(false);
    markedMode_ = entry;
    Options.OpponentMode = KindOf(entry);
  }
  entry->setChecked(true);  // a click on the marked entry would otherwise take its mark away
  if (Mode() == OpponentKind::EnginePlayer) StartEngine(EngineCommandCode::ComputeMove);
  if (Mode() == OpponentKind::EngineEngine) {
    ProcessPendingEvents();
    ClearTranspositionTableShown();
    MainEngine.StopSearch.store(0, std::memory_order_relaxed);
    StartEngine(EngineCommandCode::EngineMatch);
    ProcessPendingEvents();
  }
  const bool twoPlayers = Mode() == OpponentKind::TwoPlayers;
  SetStatusText(twoPlayers ? MessageText("_twoplayers") : std::string());
  Flags.TwoPlayerMode.store(twoPlayers ? 1 : 0, std::memory_order_relaxed);
  view_.ShowMode(Mode());
  if (Mode() == OpponentKind::Network) view_.ToggleNetworkPlay();
}

void GameController::SwitchToTwoPlayers() {
  if (Flags.EngineBusy.load(std::memory_order_relaxed)) MainEngine.StopSearch.store(1, std::memory_order_relaxed);
  ChooseMode(view_.ModeEntry(OpponentKind::TwoPlayers));
}

void GameController::ForceEngineMove() {
  view_.RestoreKeyFocus();
  if (Flags.EngineBusy.load(std::memory_order_relaxed)) {
    MainEngine.StopSearch.store(1, std::memory_order_relaxed);
    Flags.MoveNow.store(1, std::memory_order_relaxed);
    StopAndWaitEngine();
    return;
  }
  StopAndWaitEngine();
  if (Mode() == OpponentKind::EnginePlayer) {
    ChooseMode(view_.ModeEntry(OpponentKind::EnginePlayer));
    return;
  }
  ChooseMode(view_.ModeEntry(OpponentKind::PlayerEngine));
  StartEngine(EngineCommandCode::ComputeMove);
}

void GameController::CancelEngine() { StopAndWaitEngine(); }

void GameController::EvaluateAllMoves() {
  StopAndWaitEngine();
  StartEngine(EngineCommandCode::EvaluateAll);
}

void GameController::SearchAllWinningMoves() {
  view_.RestoreKeyFocus();
  StopAndWaitEngine();
  StartEngine(EngineCommandCode::SearchWin);
}

void GameController::StartWinSearch() { StartWinLossSearch(EngineCommandCode::SearchWin); }
void GameController::StartLossSearch() { StartWinLossSearch(EngineCommandCode::SearchLoss); }

void GameController::StartWinLossSearch(EngineCommandCode command) {
  view_.RestoreKeyFocus();
  MainEngine.StopSearch.store(0, std::memory_order_relaxed);
  StartEngine(command);
}

void GameController::StartHint() {
  view_.RestoreKeyFocus();
  // Nothing to advise in a finished game, in the engine's own match and against a peer.
  if (MainEngine.GameOver || view_.WinBlinking() || Mode() == OpponentKind::EngineEngine || view_.NetworkModeOn())
    return;
  StartEngine(EngineCommandCode::Hint);
}

bool GameController::ClickWouldPlay(int column) const {
  // The refusals of PlayHumanMove; a busy engine is stopped by the click and does not refuse it.
  if (view_.NetworkModeOn() && view_.RemoteToMove()) return false;
  if (view_.WinBlinking() || MainEngine.GameOver || Mode() == OpponentKind::EngineEngine) return false;
  if (Flags.RandomOpeningRunning.load(std::memory_order_relaxed)) return false;
  return column >= 1 && column <= 7;  // a full column the board sees itself
}
