// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/reports.h"

#include "engine/services/status_text.h"

namespace {

// Not owned and read without a lock by each report, so an installed sink has to stay alive until
// another sink or nullptr replaces it.
ReportSink* Sink = nullptr;

void EngineStatus(const std::string& text) { ReportStatus(text); }
void EngineSideStatus(const std::string& text) { ReportSideStatus(text); }
// RouteEngineStatusTexts hands out the address of this object, so it needs static storage.
const StatusTextSink EngineStatusTexts{EngineStatus, EngineSideStatus};

// While a report runs, its own status texts go where the program's status texts go: a sink
// that runs inline on the engine thread may call SetStatusText without looping back here.
template <typename Call>
void Deliver(Call call) {
  // Without a sink the report is dropped here, before the thread's status route is touched.
  if (!Sink) return;
  // The route is thread-local, so clearing it affects the calling thread alone. The old value is
  // kept because it may already be nullptr: on a thread that was never routed, or in a report made
  // from inside another one.
  const StatusTextSink* routed = ThreadStatusTexts;
  ThreadStatusTexts = nullptr;
  call(*Sink);
  ThreadStatusTexts = routed;
}

}  // namespace

void SetReportSink(ReportSink* sink) { Sink = sink; }
ReportSink* CurrentReportSink() { return Sink; }

void ReportMove(int column, int slot) {
  // Capturing by reference is sound because Deliver runs the lambda before it returns.
  Deliver([&](ReportSink& s) { s.Move(column, slot); });
}
void ReportBusyCursor() {
  Deliver([](ReportSink& s) { s.BusyCursor(); });
}
void ReportIdleCursor() {
  Deliver([](ReportSink& s) { s.IdleCursor(); });
}
void ReportLockControls() {
  Deliver([](ReportSink& s) { s.LockControls(); });
}
void ReportUnlockControls() {
  Deliver([](ReportSink& s) { s.UnlockControls(); });
}
void ReportClearBoard() {
  Deliver([](ReportSink& s) { s.ClearBoard(); });
}
void ReportSearchInfo(const SearchInfoTexts& texts) {
  Deliver([&](ReportSink& s) { s.SearchInfo(texts); });
}
void ReportInfoField(int field, const std::string& text) {
  Deliver([&](ReportSink& s) { s.InfoField(field, text); });
}
void ReportStatus(const std::string& text) {
  Deliver([&](ReportSink& s) { s.Status(text); });
}
void ReportSideStatus(const std::string& text) {
  Deliver([&](ReportSink& s) { s.SideStatus(text); });
}
void ReportColumnLayout() {
  Deliver([](ReportSink& s) { s.ColumnLayout(); });
}
void ReportSearchLayout() {
  Deliver([](ReportSink& s) { s.SearchLayout(); });
}
void ReportNewGame() {
  Deliver([](ReportSink& s) { s.NewGame(); });
}
void ReportReview(const GameReview& review) {
  Deliver([&](ReportSink& s) { s.Review(review); });
}
void ReportHint(int column) {
  Deliver([&](ReportSink& s) { s.Hint(column); });
}

// Holds for the calling thread only and stays in force after the return; Deliver lifts it just for
// the length of a report.
void RouteEngineStatusTexts() { ThreadStatusTexts = &EngineStatusTexts; }
