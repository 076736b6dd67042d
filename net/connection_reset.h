// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a connection the peer reset from one it closed. Qt reports both as "remote host
// closed", but a reset is a failure of the connection and the player is told so. The socket's
// read notifications are watched so that the TCP state is read before Qt closes the socket.
#pragma once

#include <QObject>
#include <QPointer>

class QTcpSocket;

class ConnectionResetWatch : public QObject {
  Q_OBJECT
 public:
  explicit ConnectionResetWatch(QObject* parent = nullptr) : QObject(parent) {}

  // Watches `socket` from now on (a connected socket); forgets the one watched before.
  void Watch(QTcpSocket* socket);
  // True when the watched connection ended with a reset from the peer.
  bool WasReset() const { return reset_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QObject> notifier_;
  qintptr descriptor_ = -1;
  bool reset_ = false;
};
