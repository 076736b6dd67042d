// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/game_controller.h"

#include <QCoreApplication>

#include "engine/services/engine_clock.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/main_engine.h"
#include "game/game_record.h"
#include "window/main_window.h"
#include "engine/services/message_texts.h"
#include "net/net_message.h"
#include "engine/core/position.h"
#include "engine/services/status_text.h"
#include "engine/core/transposition_table.h"

namespace {

// Lets the window draw what changed. Clicks and keys stay queued: served here, inside an
// engine report, a click would wait for the very engine that waits for the report.
void ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

GameController::GameController(Tmainform& window) : w_(window) { Options.OpponentMode = OpponentKind::PlayerEngine; }

void GameController::StopAndWaitEngine() {
  if (!w_.engine) return;
  // While the window waits, a move the engine reports must not restart its match loop.
  ++waiting_;
  w_.engine->StopAndWaitEngine();
  --waiting_;
}

void GameController::StartEngine(int32_t command) {
  if (!w_.engine) return;
  ++waiting_;
  w_.engine->StopAndWaitEngine();
  --waiting_;
  w_.engine->StartEngine(command);
}

OpponentKind GameController::KindOf(QAction* entry) const {
  const MainMenus& m = w_.menus;
  if (entry == m.miReSp) return OpponentKind::EnginePlayer;
  if (entry == m.miSpSp) return OpponentKind::TwoPlayers;
  if (entry == m.miReRe) return OpponentKind::EngineEngine;
  if (entry == m.miNetz) return OpponentKind::Network;
  return OpponentKind::PlayerEngine;
}

void GameController::BoardOnClick(int column, int /*slot*/) {
  if (w_.NetworkModeOn() && w_.RemoteToMove()) return;  // the network peer is to move
  btnCancelClick();
  // A command that did not stop within the wait still owns the position.
  if (Flags.EngineBusy.load(std::memory_order_relaxed) || (w_.engine && !w_.engine->IsIdle())) return;
  w_.RestoreKeyFocus();
  if (w_.board->BlinkRunning() || MainEngine.GameOver || Mode() == OpponentKind::EngineEngine) return;
  const int slot = DropSlot(column);
  if (slot == 0) return;
  MainEngine.UpdateHashKeys(column, slot, MainEngine.ColourToMove());
  {
    GameResults::Placing placing(*w_.results, w_.results->ClickSource());
    w_.record.ApplyMove(column, slot);
  }
  ProcessPendingEvents();  // the disc is drawn before the engine starts
  w_.SendIfNetworkGame(MoveMessage(column), true);
  if (!Flags.RandomOpeningRunning.load(std::memory_order_relaxed) && Mode() != OpponentKind::TwoPlayers &&
      MainEngine.MoveCount < 42 && !w_.board->BlinkRunning())
    StartEngine(CmdComputeMove);
}

void GameController::btnNumbersClick(int column) {
  w_.RestoreKeyFocus();
  const int slot = DropSlot(column);
  if (slot != 0) BoardOnClick(column, slot);
}

void GameController::NewGame(bool full) {
  // In the match mode the request normally comes from the engine's own loop, inside a
  // report, and must not wait for it; one from the user waits, so that the engine never
  // finds the position changed under it.
  if (full && (Mode() != OpponentKind::EngineEngine || !w_.sink.InReport())) StopAndWaitEngine();
  if (full) ProcessPendingEvents();
  w_.board->ClearLastMove();
  w_.HideReview();
  w_.results->NewGame();
  ResetGameState();
  Flags.EngineBusy.store(0, std::memory_order_relaxed);
  MainEngine.StopSearch.store(1, std::memory_order_relaxed);
  MainEngine.GameOver = false;
  if (full) {
    w_.ClearSearchInfo();
    SetStatusText2("");
    w_.RestoreKeyFocus();
    SetIdleControls(true);
    w_.board->SetBoardCursor(Qt::CrossCursor);
    w_.board->StopWinBlink();
  }
  w_.board->ShowSideToMove(Yellow);
  w_.imgSmall->setVisible(true);
  w_.board->RedrawBoard(true);
  // The engine does not play in network mode: clearing the table there would only cost time.
  if (!firstNewGame_ && !w_.NetworkModeOn()) ClearTranspositionTableShown();
  firstNewGame_ = false;
  SetStatusText(MessageText("_newgame"));
  if (!full) return;
  if (Mode() == OpponentKind::EnginePlayer && !Flags.RandomOpeningRunning.load(std::memory_order_relaxed))
    StartEngine(CmdComputeMove);
  // An idle engine starts the match again; inside the match's own report it simply goes on.
  if (Mode() == OpponentKind::EngineEngine && w_.engine && w_.engine->IsIdle()) StartEngine(CmdEngineMatch);
  w_.SendIfNetworkGame("N", false);
}

void GameController::SetIdleControls(bool idle) {
  w_.RestoreKeyFocus();
  const MainMenus& m = w_.menus;
  for (QAction* entry : {m.miLoadPos, m.miSavePos, m.miNew, m.mi3new}) entry->setEnabled(idle);
  for (QMenu* menu : {m.miOptions, m.miGegner}) {
    menu->setEnabled(idle);
    menu->menuAction()->setEnabled(idle);
  }
  const ToolBar& t = w_.tools;
  for (QToolButton* button : {t.btnLoad, t.btnSave, t.btnBack, t.btnFor, t.btnNew, t.btnSWe, t.btnAllWins, t.btnReview})
    button->setEnabled(idle);
  t.btnNetz->setEnabled(idle && w_.NetworkAvailable());
  t.btnCancel->setEnabled(!idle);
  w_.btnHint->setEnabled(idle);
  if (w_.NetworkModeOn()) w_.KeepEngineControlsOff(true);
}

void GameController::miGegnerClick(QAction* entry) {
  StopAndWaitEngine();
  w_.RestoreKeyFocus();
  SearchStartStamp = EngineClock();
  if (entry != markedMode_) {
    if (markedMode_) markedMode_->setChecked(false);
    markedMode_ = entry;
    Options.OpponentMode = KindOf(entry);
  }
  entry->setChecked(true);  // a click on the marked entry would otherwise take its mark away
  if (Mode() == OpponentKind::EnginePlayer) StartEngine(CmdComputeMove);
  if (Mode() == OpponentKind::EngineEngine) {
    ProcessPendingEvents();
    ClearTranspositionTableShown();
    MainEngine.StopSearch.store(0, std::memory_order_relaxed);
    StartEngine(CmdEngineMatch);
    ProcessPendingEvents();
  }
  const bool twoPlayers = Mode() == OpponentKind::TwoPlayers;
  SetStatusText(twoPlayers ? MessageText("_twoplayers") : std::string());
  Flags.TwoPlayerMode.store(twoPlayers ? 1 : 0, std::memory_order_relaxed);
  w_.tools.btnSpSp->setEnabled(!twoPlayers);
  w_.board->RefreshOverlay();  // the mode decides whether a click would play
  if (Mode() == OpponentKind::Network) w_.btnNetzClick();
}

void GameController::btnSpSpClick() {
  if (Flags.EngineBusy.load(std::memory_order_relaxed)) MainEngine.StopSearch.store(1, std::memory_order_relaxed);
  miGegnerClick(w_.menus.miSpSp);
}

void GameController::btnForceMoveClick() {
  w_.RestoreKeyFocus();
  miZiehenClick();
}

void GameController::miZiehenClick() {
  w_.RestoreKeyFocus();
  if (Flags.EngineBusy.load(std::memory_order_relaxed)) {
    MainEngine.StopSearch.store(1, std::memory_order_relaxed);
    Flags.MoveNow.store(1, std::memory_order_relaxed);
    StopAndWaitEngine();
    return;
  }
  StopAndWaitEngine();
  if (Mode() == OpponentKind::EnginePlayer) {
    miGegnerClick(w_.menus.miReSp);
    return;
  }
  miGegnerClick(w_.menus.miSpRe);
  StartEngine(CmdComputeMove);
}

void GameController::btnCancelClick() { StopAndWaitEngine(); }

void GameController::miTheoreticClick() {
  StopAndWaitEngine();
  StartEngine(CmdEvaluateAll);
}

void GameController::btnAllWinsClick() {
  w_.RestoreKeyFocus();
  StopAndWaitEngine();
  StartEngine(CmdSearchWin);
}

void GameController::miLoseClick(int tag) {
  w_.RestoreKeyFocus();
  MainEngine.StopSearch.store(0, std::memory_order_relaxed);
  StartEngine(tag == 1 ? CmdSearchWin : CmdSearchLoss);
}

void GameController::edtFocusKeyPress(QChar key) {
  const char c = key.toLower().toLatin1();
  if (w_.tools.btnBack->isEnabled()) {
    if (c >= '1' && c <= '7') return btnNumbersClick(c - '0');
    if (c == 'z') return btnForceMoveClick();
    if (c == 'b') return w_.miBackClick();
    if (c == 'f') return w_.btnForClick();
    if (c == 'h') return miHintClick();
  } else if (c == 'a') {
    return btnCancelClick();
  }
  if (c == 'n') return btnNewClick();
  if (c == 'q') w_.close();
}

void GameController::miHintClick() {
  w_.RestoreKeyFocus();
  // Nothing to advise in a finished game, in the engine's own match and against a peer.
  if (MainEngine.GameOver || w_.board->BlinkRunning() || Mode() == OpponentKind::EngineEngine || w_.NetworkModeOn()) return;
  StartEngine(CmdHint);
}

bool GameController::ClickWouldPlay(int column) const {
  // The refusals of BoardOnClick; a busy engine is stopped by the click and does not refuse it.
  if (w_.NetworkModeOn() && w_.RemoteToMove()) return false;
  if (w_.board->BlinkRunning() || MainEngine.GameOver || Mode() == OpponentKind::EngineEngine) return false;
  if (Flags.RandomOpeningRunning.load(std::memory_order_relaxed)) return false;
  return column >= 1 && column <= 7;  // a full column the board sees itself
}
