// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/status_text.h"

#include "engine/core/transposition_table.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"

StatusTextSink StatusTexts;
thread_local const StatusTextSink* ThreadStatusTexts = nullptr;

namespace {
// The thread's sink replaces StatusTexts as a whole: if one of its two pointers is null, that text
// is dropped and does not fall back to the shared sink.
const StatusTextSink& ActiveStatusTexts() { return ThreadStatusTexts ? *ThreadStatusTexts : StatusTexts; }
}  // namespace

void SetStatusText(const std::string& text) {
  const StatusTextSink& sink = ActiveStatusTexts();
  if (sink.first) sink.first(text);
}

void SetStatusText2(const std::string& text) {
  const StatusTextSink& sink = ActiveStatusTexts();
  if (sink.second) sink.second(text);
}

void ClearTranspositionTableShown() {
  // Both texts follow the calling thread's route, so on a routed thread they leave as reports.
  SetStatusText(MessageText("_delhash"));
  MainEngine.ClearTranspositionTable();
  SetStatusText(MessageText("_hashdel"));
}
