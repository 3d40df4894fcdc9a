#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// Has Qt pass on every accessibility event to assistive tools as it would, except those that tell them
// nothing and cost a screen reader time: those from a window that was never shown, a control shown while its
// window is still appearing, and the activation Qt (6.4) reports for a window that has just lost the focus; a
// new focus goes out as FocusReport sends it. Offers the tools their own connection too (PeerBus). The
// process has one such handler: this replaces any installed before. Call it before the first window is made,
// in the main thread. Does not fail.
void InstallUpdateFilter();

} // namespace zelvano
