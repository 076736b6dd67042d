// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar Panel1: flat 24 x 24 buttons with hints at fixed places, and separators.
#pragma once

#include <QFrame>
#include <QPushButton>
#include <QToolButton>

struct ToolBar {
  QFrame* Panel1 = nullptr;
  QToolButton* btnNew = nullptr;
  QToolButton* btnNewX = nullptr;
  QToolButton* btnLoad = nullptr;
  QToolButton* btnSave = nullptr;
  QToolButton* btnBack = nullptr;
  QToolButton* btnFor = nullptr;
  QToolButton* btnZieh = nullptr;
  QToolButton* btnCancel = nullptr;
  QToolButton* btnSWe = nullptr;
  QToolButton* btnAllWins = nullptr;
  QToolButton* btnSpSp = nullptr;
  QToolButton* btnNetz = nullptr;
  QToolButton* btnHelp = nullptr;
  QToolButton* btnExit = nullptr;
  QToolButton* btnReview = nullptr;
  QPushButton* btnConnect = nullptr;  // network play
  QPushButton* btnDisconnect = nullptr;
};

constexpr int ToolBarHeight = 33;

ToolBar BuildToolBar(QWidget* window, int width);
