#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>

namespace zelvano {

// Brings Qt up where a window can be opened, or ends the program with exit code 1 and one German line on
// stderr that says why. Qt itself walks its platform list and aborts where no entry works; this turns that
// abort, and a display that has been silent for five seconds while Qt comes up, into the line.
class StartupEnvironment {
public:
    StartupEnvironment() = delete;

    // Takes main()'s arguments before Qt sees them; sets what Qt reads as it comes up (X11 first unless the
    // user chose, no D-Bus autolaunch, no GTK accessibility bridge), takes Qt's messages and watches the
    // display's silence. Returns argc. Each call forgets the one before.
    static int& Prepare(int& argc, char** argv);

    // Call once Qt is up: ends as above if there is no screen, else ends the watch, passes messages on.
    static void Confirm();

    // Returns text with every control, format and line separator character and the backslash escaped ("\x0a",
    // "\u202e", "\x5c"): one line that cannot steer a terminal.
    [[nodiscard]] static QString Escaped(const QString& text);
};

} // namespace zelvano
