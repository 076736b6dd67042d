// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/connection_reset.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QTcpSocket>

#ifdef __linux__
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

// After a reset the kernel has closed the connection at once; after the peer's orderly close
// it waits for our side to close too.
bool PeerHasReset(qintptr descriptor) {
#ifdef __linux__
  tcp_info info{};
  socklen_t size = sizeof info;
  if (getsockopt(static_cast<int>(descriptor), IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return false;
  return info.tcpi_state == TCP_CLOSE;
#else
  (void)descriptor;
  return false;
#endif
}

}  // namespace

void ConnectionResetWatch::Watch(QTcpSocket* socket) {
  if (notifier_) notifier_->removeEventFilter(this);
  notifier_ = nullptr;
  reset_ = false;
  descriptor_ = socket ? socket->socketDescriptor() : -1;
  if (descriptor_ < 0) return;
  // The socket's read notifier is Qt's own child object; its activation comes before Qt reads.
  for (QSocketNotifier* notifier : socket->findChildren<QSocketNotifier*>()) {
    if (notifier->type() == QSocketNotifier::Read && notifier->socket() == descriptor_) {
      notifier_ = notifier;
      notifier->installEventFilter(this);
      return;
    }
  }
}

bool ConnectionResetWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == notifier_ && event->type() == QEvent::SockAct && !reset_) reset_ = PeerHasReset(descriptor_);
  return QObject::eventFilter(watched, event);
}
