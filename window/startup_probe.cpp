// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstExposeWatch : public QObject {
 public:
  explicit FirstExposeWatch(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || seen_) return false;
    const QWindow* handle = window_.windowHandle();
    if (watched == handle && handle->isExposed()) {
      seen_ = true;
      // The expose is painted when its handling returns; the zero timer runs after that, on
      // the event loop the user's first click would be served by.
      QTimer::singleShot(0, [] {
        std::fputs(StartupProbeLine, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        std::_Exit(0);  // a probe run leaves no settings, autosave or learned positions behind
      });
    }
    return false;
  }

 private:
  QWidget& window_;
  bool seen_ = false;
};

}  // namespace

void WatchFirstShowing(QWidget& window) {
  if (!qEnvironmentVariableIsSet(StartupProbeVariable)) return;
  // The application sees the expose even when it comes while show() still runs.
  qApp->installEventFilter(new FirstExposeWatch(window));
}
