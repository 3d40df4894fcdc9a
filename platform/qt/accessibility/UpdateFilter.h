#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

class QAccessibleEvent;

namespace zelvano {

// Has Qt pass on every accessibility event to assistive tools as it would, except those that tell them
// nothing and cost a screen reader time: those from a window that was never shown, a control shown while its
// window is still appearing, and the activation Qt (6.4) reports for a window that has just lost the focus; a
// new focus goes out as FocusReport sends it. Offers the tools their own connection too (PeerBus). The
// process has one such handler: this replaces any installed before. Call it before the first window is made,
// in the main thread. Does not fail.
void InstallUpdateFilter();

// Does with event what the installed handler does before Qt's bridge gets it: drops it where it tells the
// tools nothing, sends a new focus through FocusReport. Returns whether the bridge is still to send it. The
// room's tests call it themselves: where no assistive tool listens, Qt hands events to no handler. Does not
// fail.
[[nodiscard]] bool FilterUpdate(QAccessibleEvent& event);

} // namespace zelvano
