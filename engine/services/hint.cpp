// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/hint.h"

#include "engine/core/position.h"
#include "engine/services/engine_options.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/move_computation.h"
#include "engine/services/proven_move.h"
#include "engine/services/reports.h"
#include "engine/services/strength_level.h"

namespace {

// Passes every report on to the window's sink, except the move: that one is only
// remembered, so the position stays as it was.
class HintSink : public ReportSink {
 public:
  explicit HintSink(ReportSink& window) : window_(window) {}

  void Move(int column, int) override { column_ = column; }
  void ClearBoard() override { window_.ClearBoard(); }
  void NewGame() override { window_.NewGame(); }
  void BusyCursor() override { window_.BusyCursor(); }
  void IdleCursor() override { window_.IdleCursor(); }
  void LockControls() override { window_.LockControls(); }
  void UnlockControls() override { window_.UnlockControls(); }
  void SearchInfo(const SearchInfoTexts& texts) override { window_.SearchInfo(texts); }
  void InfoField(int field, const std::string& text) override { window_.InfoField(field, text); }
  void Status(const std::string& text) override { window_.Status(text); }
  void SideStatus(const std::string& text) override { window_.SideStatus(text); }
  void Hint(int column) override { window_.Hint(column); }
  void ColumnLayout() override { window_.ColumnLayout(); }
  void SearchLayout() override { window_.SearchLayout(); }
  void ProcessEvents() override { window_.ProcessEvents(); }

  int column_ = 0;

 private:
  ReportSink& window_;
};

}  // namespace

ComputedMove ComputeHint(MoveFunction computeMove, const EngineOptions& options) {
  ReportSink* window = CurrentReportSink();
  if (!window || MainEngine.GameOver || options.OpponentMode == OpponentKind::EngineEngine ||
      options.OpponentMode == OpponentKind::Network)
    return {};
  // The advice is the full engine's, for whichever side is to move, also between two players.
  EngineOptions advice = options;
  advice.OpponentMode = OpponentKind::PlayerEngine;
  advice.PlayingStrength = StrengthLevel::Master;
  HintSink sink(*window);
  SetReportSink(&sink);
  const ComputedMove computed = computeMove(advice);
  SetReportSink(window);
  if (sink.column_ == 0) return {};
  ReportStatus(MessageText("_hint") + " " + std::to_string(sink.column_));
  ReportHint(sink.column_);
  return computed;
}
