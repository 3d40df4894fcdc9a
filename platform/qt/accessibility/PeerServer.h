#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>

#include <QObject>
#include <QTemporaryDir>

struct DBusServer;

namespace zelvano {

class DBusEvents;

// A socket in a folder of the program's own, 0700, on which assistive tools of the program's user connect
// to it, each with a PeerConnection, as GTK's bridge listens in its folder of the runtime folder.
class PeerServer : public QObject {
public:
    // Listens in a new folder inside runtime (the user's runtime folder). Returns nullptr where the folder or
    // the socket cannot be made.
    static PeerServer* Listen(const QString& runtime, QObject* parent);
    ~PeerServer() override;

    // The address tools connect to, as libdbus writes addresses.
    [[nodiscard]] QString Address() const { return address_; }

private:
    PeerServer(std::unique_ptr<QTemporaryDir> folder, DBusServer* server, QObject* parent);

    std::unique_ptr<QTemporaryDir> folder_;
    DBusServer* server_;
    DBusEvents* events_;
    QString address_;
};

} // namespace zelvano
