#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QObject>

struct DBusConnection;

namespace zelvano {

class DBusEvents;

// One assistive tool's connection of its own to the program. Each call on it is answered in this thread by
// Qt's accessibility objects, as a call over the bus is: QtDBus's call to its own connection runs them here.
// Over the bus every call goes through the bus daemon and twice between Qt's D-Bus thread and this one.
class PeerConnection : public QObject {
public:
    // Takes a reference to connection, a server's new connection of the same user; deletes itself once
    // the tool has gone.
    PeerConnection(DBusConnection* connection, QObject* parent);
    ~PeerConnection() override;

    // Answers every call that has come in; libdbus's callbacks call it. Does nothing within itself.
    void Dispatch();

private:
    DBusConnection* connection_;
    DBusEvents* events_;
    bool dispatching_ = false;
};

} // namespace zelvano
