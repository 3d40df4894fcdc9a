// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/PeerConnection.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>

#include "platform/qt/accessibility/DBusEvents.h"
#include "platform/qt/accessibility/PeerMessage.h"

namespace zelvano {

namespace {

// Qt's bridge (6.4) keeps its AT-SPI objects on the connection of this name.
const QString kBus = QStringLiteral("a11y");

// Returns the answer to call, a method call, from the objects Qt keeps on the bus; the caller owns it.
DBusMessage* Answer(DBusMessage* call)
{
    const std::optional<QVariantList> arguments = PeerMessage::Arguments(call);
    if (!arguments) {
        return dbus_message_new_error(call, DBUS_ERROR_NOT_SUPPORTED,
                                      "A call with containers for arguments is answered on the bus only");
    }
    const QDBusConnection bus(kBus);
    if (bus.baseService().isEmpty()) {
        return dbus_message_new_error(call, DBUS_ERROR_DISCONNECTED, "The program has left the bus");
    }
    const char* interface = dbus_message_get_interface(call);
    QDBusMessage local =
        QDBusMessage::createMethodCall(bus.baseService(), QString::fromUtf8(dbus_message_get_path(call)),
                                       interface != nullptr ? QString::fromUtf8(interface) : QString(),
                                       QString::fromUtf8(dbus_message_get_member(call)));
    local.setArguments(*arguments);
    // Addressed to the connection itself, the call runs in this thread and never reaches the bus.
    const QDBusMessage answer = bus.call(local, QDBus::Block);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        DBusMessage* reply = dbus_message_new_method_return(call);
        if (PeerMessage::Append(reply, answer.arguments())) {
            return reply;
        }
        dbus_message_unref(reply);
        return dbus_message_new_error(call, DBUS_ERROR_FAILED, "The answer has a value of no D-Bus type");
    }
    const QByteArray name =
        answer.errorName().isEmpty() ? QByteArray(DBUS_ERROR_FAILED) : answer.errorName().toUtf8();
    return dbus_message_new_error(call, name.constData(), answer.errorMessage().toUtf8().constData());
}

DBusHandlerResult Handle(DBusConnection* connection, DBusMessage* message, void* data)
{
    if (dbus_message_is_signal(message, DBUS_INTERFACE_LOCAL, "Disconnected") != 0) {
        static_cast<PeerConnection*>(data)->deleteLater();
        return DBUS_HANDLER_RESULT_HANDLED;
    }
    if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL) {
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    }
    DBusMessage* reply = Answer(message);
    if (dbus_message_get_no_reply(message) == 0) {
        dbus_connection_send(connection, reply, nullptr);
    }
    dbus_message_unref(reply);
    return DBUS_HANDLER_RESULT_HANDLED;
}

// The connection's peer must be the program's own user; libdbus's default would let root in too.
dbus_bool_t SameUser(DBusConnection* /*connection*/, unsigned long user, void* /*data*/)
{
    return user == geteuid() ? TRUE : FALSE;
}

void DispatchLater(DBusConnection* /*connection*/, DBusDispatchStatus status, void* data)
{
    if (status == DBUS_DISPATCH_DATA_REMAINS) {
        auto* peer = static_cast<PeerConnection*>(data);
        QMetaObject::invokeMethod(
            peer, [peer] { peer->Dispatch(); }, Qt::QueuedConnection);
    }
}

} // namespace

PeerConnection::PeerConnection(DBusConnection* connection, QObject* parent)
    : QObject(parent)
    , connection_(dbus_connection_ref(connection))
    , events_(new DBusEvents([this] { Dispatch(); }, this))
{
    dbus_connection_set_unix_user_function(connection_, SameUser, nullptr, nullptr);
    dbus_connection_set_exit_on_disconnect(connection_, FALSE);
    dbus_connection_add_filter(connection_, Handle, this, nullptr);
    dbus_connection_set_dispatch_status_function(connection_, DispatchLater, this, nullptr);
    events_->Watch(connection_);
}

PeerConnection::~PeerConnection()
{
    dbus_connection_set_dispatch_status_function(connection_, nullptr, nullptr, nullptr);
    dbus_connection_remove_filter(connection_, Handle, this);
    DBusEvents::Stop(connection_);
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

void PeerConnection::Dispatch()
{
    // A call's answer never runs an event loop, but libdbus must not dispatch within its own dispatch.
    if (dispatching_) {
        return;
    }
    dispatching_ = true;
    while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    dispatching_ = false;
}

} // namespace zelvano
