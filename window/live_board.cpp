// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/live_board.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "engine/services/exact_analysis.h"
#include "engine/services/message_texts.h"
#include "lang/control_texts.h"
#include "window/live_value_strip.h"

namespace {

// The columns a move can still go into: none once a four stands on the board.
unsigned OpenColumns(const solver::Bitboard& board) {
  // Only the side that moved last can have completed a four, and seen from the side to move that
  // is the opponent; one test is enough.
  if (solver::HasFour(board.Opponent())) return 0;
  // Bit c stands for column c: if only columns 0 and 3 can be played, the result is 1 + 8 = 9.
  unsigned open = 0;
  for (int column = 0; column < solver::Width; ++column)
    if (board.CanPlay(column)) open |= 1u << column;
  return open;
}

}  // namespace

LiveBoard::LiveBoard(QAction* boardSwitch, QAction* scoreSwitch, LiveValueStrip* strip, QStatusBar* bar,
                     QObject* parent)
    : QObject(parent), boardSwitch_(boardSwitch), scoreSwitch_(scoreSwitch), strip_(strip), status_(new QLabel(bar)) {
  status_->setObjectName("lblLiveBoard");
  status_->setTextFormat(Qt::PlainText);
  bar->addPermanentWidget(status_);
  status_->hide();
  strip_->hide();
  scoreSwitch_->setEnabled(false);
  connect(boardSwitch_, &QAction::toggled, this, [this](bool on) { SetOn(on); });
  connect(scoreSwitch_, &QAction::toggled, this, [this](bool on) { strip_->SetExactScores(on); });
}

LiveBoard::~LiveBoard() { Stop(); }

bool LiveBoard::On() const { return boardSwitch_->isChecked(); }

// The position is stored even while the board is off, so that switching it on can value the
// current game at once.
void LiveBoard::GameChanged() {
  position_ = exact::CurrentBoard();
  if (analysis_) Analyse();
}

// stopped_ is never cleared, so the switch cannot start an analysis afterwards. Values still
// queued for the window find analysis_ empty and are dropped.
void LiveBoard::Stop() {
  stopped_ = true;
  analysis_.reset();
}

void LiveBoard::SetOn(bool on) {
  // Nothing to do when the analysis already matches the switch.
  if (on == Analysing() || (on && stopped_)) return;
  if (on) {
    // The values come on an analysis thread and are shown on the window's; the generation
    // tells a value of a position that has gone since.
    analysis_ = std::make_unique<LiveAnalysis>(LiveAnalysis::Listener{[this](const LiveColumnValue& value) {
                                                                        // The queued call has this object as its context, so
                                                                        // it runs on this object's thread and Qt discards it
                                                                        // if the object is deleted first.
                                                                        QMetaObject::invokeMethod(
                                                                            this, [this, value] { Received(value); },
                                                                            Qt::QueuedConnection);
                                                                      },
                                                                      nullptr, nullptr});
  } else {
    analysis_.reset();
  }
  scoreSwitch_->setEnabled(on);
  strip_->setVisible(on);
  status_->setVisible(on);
  emit stripToggled();
  if (on) Analyse();
}

// Raising the generation outdates whatever is still queued: once it goes from 7 to 8, a late value
// marked 7 is ignored by Received. Needs a running analysis_, which both callers ensure.
void LiveBoard::Analyse() {
  ++generation_;
  strip_->StartPosition(OpenColumns(position_), position_.plies);
  analysis_->Analyse(position_, generation_);
  ApplyTexts();
}

void LiveBoard::Received(const LiveColumnValue& value) {
  if (!analysis_ || value.generation != generation_) return;
  strip_->SetValue(value.column, value.score);
  // The status text changes only when the last open column gets its value.
  if (strip_->Final()) ApplyTexts();
}

void LiveBoard::ApplyTexts() {
  if (!analysis_) return;
  // A finished game has nothing left to value.
  const bool open = OpenColumns(position_) != 0;
  // `open` is asked first because a strip without open columns counts as final, and a finished
  // game would otherwise show the "_livefinal" text.
  status_->setText(open ? ToQString(MessageText(strip_->Final() ? "_livefinal" : "_liveworking")) : QString());
}
