#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// Assistive tools' own connection to the program, as GTK offers one: a screen reader's calls then go neither
// through the bus daemon nor between Qt's D-Bus thread and this one, where Qt's bridge (6.4) offers none.
class PeerBus {
public:
    PeerBus() = delete;

    // Offers the connection once Qt's bridge has come up; where there is no runtime folder or no socket can
    // be made, the bus alone serves. Call once, in the main thread, before the event loop. Does not fail.
    static void Offer();
};

} // namespace zelvano
