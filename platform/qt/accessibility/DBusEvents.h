#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>

#include <QObject>

struct DBusConnection;
struct DBusServer;

namespace zelvano {

// The sockets and timers of one libdbus server or connection, watched by Qt's event loop of the thread that
// makes this object.
class DBusEvents : public QObject {
public:
    // handled runs after each time libdbus has read or written: a connection dispatches what came in there.
    explicit DBusEvents(std::function<void()> handled, QObject* parent = nullptr);

    // Has this object watch server's, or connection's, sockets and timers until Stop. Does not fail.
    void Watch(DBusServer* server);
    void Watch(DBusConnection* connection);
    // Stops watching connection, which libdbus may then close. Does not fail.
    static void Stop(DBusConnection* connection);
    static void Stop(DBusServer* server);

    // Runs the function given for after each read or write; the watches that Watch sets up call it.
    void Handled() const { handled_(); }

private:
    std::function<void()> handled_;
};

} // namespace zelvano
