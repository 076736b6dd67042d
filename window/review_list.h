// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review list beside the board: one row per move of the last game review, with the
// move's number, colour and column, the value before it and the value of the move, a mark on
// a mistake and the columns that would have kept the value. A click on a row asks for the
// position before that move, where the mover had the choice.
#pragma once

#include <QFrame>
#include <QTreeWidget>
#include <memory>
#include <string>

struct GameReview;

class ReviewList : public QFrame {
  Q_OBJECT
 public:
  enum Column { Number, Colour, Played, Before, After, Mistake, Better, ColumnCount };
  static constexpr int Width = 380;
  // Shown in the mistake column of a move that threw the value away.
  static constexpr const char* MistakeMark = "??";

  explicit ReviewList(QWidget* parent);

  // Fills the rows from the review (called with each of the engine's review reports).
  void ShowReview(const GameReview& review);
  // Empties the list; the reviewed game is forgotten.
  void Clear();
  // The column titles and the colours of the rows from the current language, every column
  // wide enough for its texts.
  void ApplyTexts();

  QTreeWidget* rows() const { return rows_; }
  // The columns of the reviewed game, "" after Clear.
  const std::string& ReviewedMoves() const { return moves_; }

 signals:
  // A row was clicked: show the position before move `ply` (1 = the first move).
  void moveChosen(int ply);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitColumns();
  QTreeWidget* rows_;
  std::shared_ptr<const GameReview> shown_;  // the review in the list, to show it again in another language
  std::string moves_;
};

// The tool bar's icon of "Partie analysieren": a move list with one row marked.
QIcon DrawReviewIcon();
