// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the controls of network play inside the main window (see net/chat_controls.h).
#pragma once

#include "net/chat_controls.h"

// Fills the (empty, hidden) chat panel and adds the hidden options panel to `client`.
NetworkPanels BuildNetworkPanels(QFrame* pnlNetz, QWidget* client);
