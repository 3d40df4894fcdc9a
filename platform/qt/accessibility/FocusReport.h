#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

class QAccessibleInterface;

namespace zelvano {

// A new keyboard focus told to AT-SPI as GTK 3 tells it: the object reported before as unfocused, the new one
// as focused. Qt's bridge (6.4) sends AT-SPI's legacy focus event as well, which Orca (43) ignores but works
// through before it reads the new focus, and on which libatspi forgets the object's cached states.
class FocusReport {
public:
    FocusReport() = delete;

    // Reports focus as the object with the keyboard focus, after the one reported before as without it.
    // Returns false, having sent nothing, where Qt's bridge has no connection to the accessibility bus.
    static bool Send(QAccessibleInterface& focus);
};

} // namespace zelvano
