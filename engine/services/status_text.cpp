#include "status_text.h"

StatusTextSink StatusTexts;

void SetStatusText(const std::string& text) {
  if (StatusTexts.first) StatusTexts.first(text);
}

void SetStatusText2(const std::string& text) {
  if (StatusTexts.second) StatusTexts.second(text);
}
