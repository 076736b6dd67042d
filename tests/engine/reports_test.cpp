// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/reports.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/services/status_text.h"

namespace {

std::vector<std::string> ShownStatus;
void ShowStatus(const std::string& text) { ShownStatus.push_back(text); }

// Runs reports inline on the calling thread, as the console does, and shows a status text
// the way the window's sink would: through SetStatusText.
class InlineStatusSink : public ReportSink {
 public:
  void Move(int, int) override {}
  void ClearBoard() override {}
  void NewGame() override {}
  void Status(const std::string& text) override { SetStatusText("report: " + text); }
};

// On the engine thread SetStatusText becomes ReportStatus; a sink that runs inline and
// calls SetStatusText itself must reach the program's status field, not loop back.
TEST(Reports, EngineStatusTextsReachTheStatusFieldThroughAnInlineSink) {
  InlineStatusSink sink;
  SetReportSink(&sink);
  const StatusTextSink saved = StatusTexts;
  StatusTexts.first = ShowStatus;
  ShownStatus.clear();

  std::thread engine([] {
    RouteEngineStatusTexts();
    SetStatusText("clearing");
  });
  engine.join();
  SetStatusText("from the window");

  EXPECT_EQ(ShownStatus, (std::vector<std::string>{"report: clearing", "from the window"}));
  StatusTexts = saved;
  SetReportSink(nullptr);
}

TEST(Reports, WithoutASinkReportsAreDropped) {
  SetReportSink(nullptr);
  ReportMove(4, 6);
  ReportSearchInfo({});
  ReportStatus("nobody listens");
}

}  // namespace
