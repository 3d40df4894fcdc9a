// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/PeerServer.h"

#include <dbus/dbus.h>

#include "platform/qt/accessibility/DBusEvents.h"
#include "platform/qt/accessibility/PeerConnection.h"

namespace zelvano {

namespace {

void Accept(DBusServer* /*server*/, DBusConnection* connection, void* data)
{
    new PeerConnection(connection, static_cast<PeerServer*>(data));
}

} // namespace

PeerServer* PeerServer::Listen(const QString& runtime, QObject* parent)
{
    // QTemporaryDir makes its folder for the user alone.
    auto folder = std::make_unique<QTemporaryDir>(runtime + QStringLiteral("/zelvano-at-spi-XXXXXX"));
    if (!folder->isValid()) {
        return nullptr;
    }
    const QByteArray address = "unix:path=" + folder->filePath(QStringLiteral("socket")).toUtf8();
    DBusError error;
    dbus_error_init(&error);
    DBusServer* server = dbus_server_listen(address.constData(), &error);
    dbus_error_free(&error);
    if (server == nullptr) {
        return nullptr;
    }
    // The peer's credentials from the socket, nothing a client could claim.
    const char* mechanisms[] = {"EXTERNAL", nullptr};
    dbus_server_set_auth_mechanisms(server, mechanisms);
    return new PeerServer(std::move(folder), server, parent);
}

PeerServer::PeerServer(std::unique_ptr<QTemporaryDir> folder, DBusServer* server, QObject* parent)
    : QObject(parent)
    , folder_(std::move(folder))
    , server_(server)
    , events_(new DBusEvents([] {}, this))
{
    char* address = dbus_server_get_address(server_);
    address_ = QString::fromUtf8(address);
    dbus_free(address);
    dbus_server_set_new_connection_function(server_, Accept, this, nullptr);
    events_->Watch(server_);
}

PeerServer::~PeerServer()
{
    dbus_server_set_new_connection_function(server_, nullptr, nullptr, nullptr);
    DBusEvents::Stop(server_);
    dbus_server_disconnect(server_);
    dbus_server_unref(server_);
}

} // namespace zelvano
