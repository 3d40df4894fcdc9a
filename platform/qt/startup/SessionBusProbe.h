#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <chrono>

#include <QString>

namespace zelvano {

// Asks the session bus for its first answer, as every D-Bus client's start does, while Qt comes up: a bus
// that accepts connections and never answers would hold Qt's accessibility bridge for minutes at the first
// text the window sets, so it is found before.
class SessionBusProbe {
public:
    SessionBusProbe() = default;
    ~SessionBusProbe();

    SessionBusProbe(const SessionBusProbe&) = delete;
    SessionBusProbe& operator=(const SessionBusProbe&) = delete;

    // Connects to the first entry of the D-Bus address list (unix:path= and unix:abstract=, %-escapes read;
    // the other transports are not asked) that accepts, and starts the authentication there without waiting
    // for the answer. Returns whether it asked; a bus that refuses or is not there is Qt's to find.
    bool Start(const QString& address);

    // Waits until the bus asked has answered (true), or has said nothing for silence at a time (false); true
    // where nothing was asked. Closes the connection.
    [[nodiscard]] bool Answered(std::chrono::milliseconds silence);

private:
    int socket_ = -1;
};

} // namespace zelvano
