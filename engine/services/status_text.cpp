#include "status_text.h"

StatusTextSink StatusTexts;
thread_local const StatusTextSink* ThreadStatusTexts = nullptr;

namespace {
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
