// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/network_panels.h"

#include "window/panel_title.h"

// Lays out the chat and the network options at fixed pixel positions and returns pointers to their
// controls. The chat goes into the caller's pnlNetz, the options into a new panel on the client
// area, and Qt parents own all the widgets. Nothing is connected here.
NetworkPanels BuildNetworkPanels(QFrame* pnlNetz, QWidget* client) {
  NetworkPanels p;
  p.pnlNetz = pnlNetz;
  pnlNetz->setGeometry(358, 99, 267, 264);
  pnlNetz->setFrameStyle(QFrame::NoFrame);

  auto* inner = new QFrame(pnlNetz);
  inner->setObjectName("pnlChat");
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
  inner->setGeometry(0, 0, 267, 241);
  p.lblChat = MakeTitle(inner, "lblChat", "Chat", QRect(2, 2, 263, 20));
  p.oEdit = new QTextEdit(inner);
  p.oEdit->setObjectName("oEdit");
  p.oEdit->setGeometry(2, 24, 263, 215);
  p.oEdit->setReadOnly(true);
  p.oEdit->setAcceptRichText(false);
  p.oEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  // The row fills the panel's width: 212 for the input, a gap of 2 and 53 for the button make 267.
  p.edtChat = new QLineEdit(pnlNetz);
  p.edtChat->setObjectName("edtChat");
  p.edtChat->setGeometry(0, 242, 212, 21);
  p.btnSend = new QPushButton("senden", pnlNetz);
  p.btnSend->setObjectName("btnSend");
  p.btnSend->setGeometry(214, 242, 53, 20);

  p.pnlNetOptions = new QFrame(client);
  p.pnlNetOptions->setObjectName("pnlNetOptions");
  p.pnlNetOptions->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Right edges align: 466 + 159 and the chat's 358 + 267 are both 625.
  p.pnlNetOptions->setGeometry(466, 36, 159, 60);
  p.lblNetOptions = MakeTitle(p.pnlNetOptions, "lblNetOptions", "Netz", QRect(0, 4, 159, 16));
  p.btnChangeColor = new QPushButton("Farbe wechseln", p.pnlNetOptions);
  p.btnChangeColor->setObjectName("btnChangeColor");
  p.btnChangeColor->setFlat(true);
  p.btnChangeColor->setGeometry(16, 24, 129, 25);
  p.btnChangeColor->setFocusPolicy(Qt::NoFocus);

  pnlNetz->hide();
  // Being a child of client, this panel does not follow pnlNetz and needs its own hide.
  p.pnlNetOptions->hide();
  return p;
}
