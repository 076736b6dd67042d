// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game review in the main window: "Partie analysieren" starts it; the engine's review
// reports fill the list beside the board, which widens the window while it is shown and
// stays until a new game or review; a click on a row walks the record to that move.
#pragma once

#include <QObject>

class GameController;
class QAbstractButton;
class QAction;
class QWidget;
class ReviewList;
struct GameReview;

// What the review asks of the window.
class ReviewHost {
 public:
  virtual ~ReviewHost() = default;
  virtual void RestoreKeyFocus() = 0;
  // The client width that reaches to the right edge of `panel` as designed.
  virtual void FitClientTo(const QWidget* panel) = 0;
  // "Zug zurück" and "Zug vor" through their enabled controls.
  virtual void TakeBack() = 0;
  virtual void ReplayNextMove() = 0;
};

class ReviewPanel : public QObject {
 public:
  // `entry` and `button` start the review; `playPanel` is what the window shows without it.
  ReviewPanel(ReviewList* list, QAction* entry, QAbstractButton* button, const QWidget* playPanel,
              GameController& controller, ReviewHost& host);

  void StartReview();
  void ShowReview(const GameReview& review);
  void HideReview();
  void ReviewMoveChosen(int ply);

  ReviewList* List() const { return list_; }

 private:
  ReviewList* list_;
  const QWidget* playPanel_;
  GameController& controller_;
  ReviewHost& host_;
};
