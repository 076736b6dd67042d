// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls network play writes to and listens on: the chat panel pnlNetz with the chat
// view, the input line and the send button, and the panel pnlNetOptions with "Farbe wechseln".
// The window builds them (window/network_panels.h); network play only uses them.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

struct NetworkPanels {
  QFrame* pnlNetz = nullptr;
  QLabel* lblChat = nullptr;
  QTextEdit* oEdit = nullptr;
  QLineEdit* edtChat = nullptr;
  QPushButton* btnSend = nullptr;
  QFrame* pnlNetOptions = nullptr;
  QLabel* lblNetOptions = nullptr;
  QPushButton* btnChangeColor = nullptr;
};

// Chat lines: the local user's in maroon, the peer's in blue.
inline const QColor LocalChatColour{0x80, 0x00, 0x00};
inline const QColor RemoteChatColour{0x00, 0x00, 0xFF};
// The program's own notices in the chat (a peer's move refused), apart from both players'.
inline const QColor NoticeColour{0x80, 0x80, 0x80};

// Appends `text` as a new line of plain text: a peer's markup is shown, never interpreted.
void AppendChatLine(QTextEdit* view, const QString& text, const QColor& colour);
