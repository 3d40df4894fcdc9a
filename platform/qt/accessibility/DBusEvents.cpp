// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/DBusEvents.h"

#include <dbus/dbus.h>

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

namespace zelvano {

namespace {

// A watch's notifiers go with deleteLater: libdbus may drop the watch while one of them is signalling. They
// stop at once, as libdbus closes the socket next.
struct Notifiers {
    QPointer<QSocketNotifier> read;
    QPointer<QSocketNotifier> write;
};

void Release(QObject* object)
{
    if (object != nullptr) {
        object->disconnect();
        object->deleteLater();
    }
}

void FreeNotifiers(void* data)
{
    auto* notifiers = static_cast<Notifiers*>(data);
    for (QSocketNotifier* notifier : {notifiers->read.data(), notifiers->write.data()}) {
        if (notifier != nullptr) {
            notifier->setEnabled(false);
            Release(notifier);
        }
    }
    delete notifiers;
}

void Enable(DBusWatch* watch)
{
    if (auto* notifiers = static_cast<Notifiers*>(dbus_watch_get_data(watch))) {
        const bool enabled = dbus_watch_get_enabled(watch) != 0;
        for (QSocketNotifier* notifier : {notifiers->read.data(), notifiers->write.data()}) {
            if (notifier != nullptr) {
                notifier->setEnabled(enabled);
            }
        }
    }
}

dbus_bool_t AddWatch(DBusWatch* watch, void* data)
{
    auto* events = static_cast<DBusEvents*>(data);
    const int socket = dbus_watch_get_unix_fd(watch);
    const unsigned int flags = dbus_watch_get_flags(watch);
    auto* notifiers = new Notifiers;
    const auto notifier = [events, watch, socket](QSocketNotifier::Type type, unsigned int flag) {
        auto* made = new QSocketNotifier(socket, type);
        QObject::connect(made, &QSocketNotifier::activated, events, [events, watch, flag] {
            dbus_watch_handle(watch, flag);
            events->Handled();
        });
        return made;
    };
    if ((flags & DBUS_WATCH_READABLE) != 0) {
        notifiers->read = notifier(QSocketNotifier::Read, DBUS_WATCH_READABLE);
    }
    if ((flags & DBUS_WATCH_WRITABLE) != 0) {
        notifiers->write = notifier(QSocketNotifier::Write, DBUS_WATCH_WRITABLE);
    }
    dbus_watch_set_data(watch, notifiers, FreeNotifiers);
    Enable(watch);
    return TRUE;
}

void RemoveWatch(DBusWatch* watch, void* /*data*/)
{
    dbus_watch_set_data(watch, nullptr, nullptr);
}

void ToggleWatch(DBusWatch* watch, void* /*data*/)
{
    Enable(watch);
}

void FreeTimer(void* data)
{
    auto* timer = static_cast<QTimer*>(data);
    timer->stop();
    Release(timer);
}

void EnableTimer(DBusTimeout* timeout)
{
    if (auto* timer = static_cast<QTimer*>(dbus_timeout_get_data(timeout))) {
        if (dbus_timeout_get_enabled(timeout) != 0) {
            timer->start(dbus_timeout_get_interval(timeout));
        } else {
            timer->stop();
        }
    }
}

dbus_bool_t AddTimeout(DBusTimeout* timeout, void* /*data*/)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timeout] { dbus_timeout_handle(timeout); });
    dbus_timeout_set_data(timeout, timer, FreeTimer);
    EnableTimer(timeout);
    return TRUE;
}

void RemoveTimeout(DBusTimeout* timeout, void* /*data*/)
{
    dbus_timeout_set_data(timeout, nullptr, nullptr);
}

void ToggleTimeout(DBusTimeout* timeout, void* /*data*/)
{
    EnableTimer(timeout);
}

} // namespace

DBusEvents::DBusEvents(std::function<void()> handled, QObject* parent)
    : QObject(parent)
    , handled_(std::move(handled))
{
}

void DBusEvents::Watch(DBusServer* server)
{
    dbus_server_set_watch_functions(server, AddWatch, RemoveWatch, ToggleWatch, this, nullptr);
    dbus_server_set_timeout_functions(server, AddTimeout, RemoveTimeout, ToggleTimeout, this, nullptr);
}

void DBusEvents::Watch(DBusConnection* connection)
{
    dbus_connection_set_watch_functions(connection, AddWatch, RemoveWatch, ToggleWatch, this, nullptr);
    dbus_connection_set_timeout_functions(connection, AddTimeout, RemoveTimeout, ToggleTimeout, this,
                                          nullptr);
}

void DBusEvents::Stop(DBusConnection* connection)
{
    dbus_connection_set_watch_functions(connection, nullptr, nullptr, nullptr, nullptr, nullptr);
    dbus_connection_set_timeout_functions(connection, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void DBusEvents::Stop(DBusServer* server)
{
    dbus_server_set_watch_functions(server, nullptr, nullptr, nullptr, nullptr, nullptr);
    dbus_server_set_timeout_functions(server, nullptr, nullptr, nullptr, nullptr, nullptr);
}

} // namespace zelvano
