#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// What Qt reports to assistive tools, less the reports that tell them nothing and cost a screen reader time.
class UpdateFilter {
public:
    UpdateFilter() = delete;

    // Has Qt pass on every accessibility event as it would, except those from a window that was never shown,
    // a control shown while its window is still appearing, and the activation Qt (6.4) reports for a window
    // that has just lost the focus; a new focus goes out as FocusReport sends it. Offers the tools their own
    // connection too (PeerBus). The process has one such handler: this replaces any installed before. Call it
    // before the first window is made, in the main thread. Does not fail.
    static void Install();
};

} // namespace zelvano
