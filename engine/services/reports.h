// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reports: the only way the engine changes the window. Each report runs on the window's
// thread while the engine thread waits for it to finish. A sink decides how a report gets
// there: the window's sink marshals it with a blocking queued call, the console's runs it
// inline. Reports are rare (a few per root move), so a virtual call is fine here.
#pragma once

#include <array>
#include <string>

struct GameReview;  // game_review.h

using SearchInfoTexts = std::array<std::string, 7>;  // one text per InfoField 1..7

class ReportSink {
 public:
  virtual ~ReportSink() = default;

  // ApplyMove of the engine's move (`slot` is where it falls): the receiver plays it into the
  // position, keys and all; the engine has changed nothing of it.
  virtual void Move(int column, int slot) = 0;
  // NewGame in its quiet form: empty board and record, keys, search tables, StopSearch set,
  // EngineBusy cleared, table cleared; controls and information fields stay.
  virtual void ClearBoard() = 0;
  // The window's full New-game action.
  virtual void NewGame() = 0;

  virtual void BusyCursor() {}
  virtual void IdleCursor() {}
  virtual void LockControls() {}
  virtual void UnlockControls() {}
  virtual void SearchInfo(const SearchInfoTexts& texts) { (void)texts; }
  virtual void InfoField(int field, const std::string& text) { (void)field, (void)text; }
  virtual void Status(const std::string& text) { (void)text; }
  virtual void SideStatus(const std::string& text) { (void)text; }
  // The engine's column for the side to move, to be marked on the board and not played.
  virtual void Hint(int column) { (void)column; }
  virtual void ColumnLayout() {}
  virtual void SearchLayout() {}
  // The game review so far: its rows and how many positions are decided.
  virtual void Review(const GameReview& review) { (void)review; }

  // Called on the waiting (window) side by StopAndWaitEngine and cKorbalt::WaitUntilIdle:
  // serves the reports the engine thread is blocked on. The window pumps its event loop
  // here; a sink that runs reports inline has nothing to do.
  virtual void ProcessEvents() {}
};

// The sink the reports go to; nullptr drops them. cKorbalt installs its own sink.
void SetReportSink(ReportSink* sink);
ReportSink* CurrentReportSink();

// What the engine calls.
void ReportMove(int column, int slot);
void ReportBusyCursor();
void ReportIdleCursor();
void ReportLockControls();
void ReportUnlockControls();
void ReportClearBoard();
void ReportSearchInfo(const SearchInfoTexts& texts);
void ReportInfoField(int field, const std::string& text);
void ReportStatus(const std::string& text);
void ReportSideStatus(const std::string& text);
void ReportColumnLayout();
void ReportSearchLayout();
void ReportNewGame();
void ReportReview(const GameReview& review);
void ReportHint(int column);

// SetStatusText and SetStatusText2 called on the engine thread (by the transposition table's
// clearing, for example) go out as ReportStatus and ReportSideStatus while this is in force.
// cKorbalt turns it on for its thread.
void RouteEngineStatusTexts();
