// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tool_bar.h"

#include "window/review_list.h"
#include "window/tool_icons.h"

namespace {

// Builds the strip of controls along the window's top: a raised frame with icon buttons, sunken
// separator lines and two text buttons, all placed by fixed pixel coordinates instead of a layout.
// BuildToolBar creates the frame and hands it as parent to AddButton and AddSeparator, so Qt
// deletes the controls together with the window. The returned ToolBar only carries pointers to
// them and owns nothing, and no click is connected here.
QToolButton* AddButton(QWidget* panel, const char* name, int x, int width, ToolIcon icon, const QString& hint) {
  auto* button = new QToolButton(panel);
  button->setObjectName(name);
  button->setAutoRaise(true);
  // A click leaves the keyboard focus where it was, so key presses do not start going to the
  // button.
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(x, 4, width, 24);
  button->setIcon(DrawToolIcon(icon));
  button->setIconSize(QSize(20, 20));
  button->setToolTip(hint);
  return button;
}

void AddSeparator(QWidget* panel, int x) {
  auto* line = new QFrame(panel);
  line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  line->setGeometry(x, 4, 3, 24);
}

}  // namespace

ToolBar BuildToolBar(QWidget* window, int width) {
  ToolBar t;
  t.Panel1 = new QFrame(window);
  t.Panel1->setObjectName("Panel1");
  t.Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  t.Panel1->setGeometry(0, 0, width, ToolBarHeight);
  QWidget* p = t.Panel1;
  t.btnNew = AddButton(p, "btnNew", 8, 24, ToolIcon::NewGame, "Neues Spiel");
  t.btnNewX = AddButton(p, "btnNewX", 38, 24, ToolIcon::NewRandom, QString::fromUtf8("Neues Spiel mit Zufallszügen"));
  t.btnLoad = AddButton(p, "btnLoad", 68, 24, ToolIcon::Load, "Stellung laden");
  t.btnSave = AddButton(p, "btnSave", 98, 24, ToolIcon::Save, "Stellung speichern");
  t.btnBack = AddButton(p, "btnBack", 134, 24, ToolIcon::Back, "Zug zurück");
  t.btnFor = AddButton(p, "btnFor", 164, 24, ToolIcon::Forward, "Zug vor");
  t.btnZieh = AddButton(p, "btnZieh", 200, 24, ToolIcon::ComputeMove, "Berechnung starten");
  t.btnCancel = AddButton(p, "btnCancel", 230, 24, ToolIcon::Cancel, "Berechnung abbrechen");
  // There is no command to cancel yet; KeepEngineControlsOff later enables the button only while
  // the engine is busy.
  t.btnCancel->setEnabled(false);
  t.btnSWe = AddButton(p, "btnSWe", 266, 25, ToolIcon::EvaluateAll, "alle Züge bewerten");
  t.btnAllWins = AddButton(p, "btnAllWins", 296, 24, ToolIcon::AllWins, "alle Gewinnzüge suchen");
  t.btnSpSp = AddButton(p, "btnSpSp", 332, 24, ToolIcon::TwoPlayers, "Zwei-Spieler-Modus");
  t.btnNetz = AddButton(p, "btnNetz", 362, 24, ToolIcon::Network, "Im Netzwerk spielen");
  t.btnHelp = AddButton(p, "btnHelp", 398, 24, ToolIcon::Help, "Hilfe");
  t.btnExit = AddButton(p, "btnExit", 428, 24, ToolIcon::Exit, "Programmende");
  t.btnReview = AddButton(p, "btnReview", 464, 24, ToolIcon::EvaluateAll, "Partie analysieren");
  // Replaces the icon AddButton has just set, as ToolIcon has no value for this drawing.
  t.btnReview->setIcon(DrawReviewIcon());
  // Each x lies in a wider gap between two groups: btnSave ends at 98 + 24 = 122, the line covers
  // 127 to 130, btnBack starts at 134.
  for (int x : {127, 193, 259, 325, 391}) AddSeparator(p, x);
  t.btnConnect = new QPushButton("verbinden", p);
  t.btnConnect->setObjectName("btnConnect");
  t.btnConnect->setGeometry(536, 4, 87, 24);
  // Both text buttons share one rectangle, so at most one may show; NetConnectedButtons swaps
  // them. Without hide() they would appear together with the panel.
  t.btnConnect->hide();
  t.btnDisconnect = new QPushButton("trennen", p);
  t.btnDisconnect->setObjectName("btnDisconnect");
  t.btnDisconnect->setGeometry(536, 4, 87, 24);
  t.btnDisconnect->hide();
  return t;
}
