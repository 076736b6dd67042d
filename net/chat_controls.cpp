// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/chat_controls.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

// Adds one coloured line at the end of the chat view through a cursor of its own, leaving the
// user's selection alone, then scrolls down to it.
void AppendChatLine(QTextEdit* view, const QString& text, const QColor& colour) {
  QTextCursor cursor(view->document());
  cursor.movePosition(QTextCursor::End);
  // An empty document already has one block, so the first line needs no new one.
  if (!view->document()->isEmpty()) cursor.insertBlock();
  QTextCharFormat format;
  format.setForeground(colour);
  cursor.insertText(text, format);
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
}
