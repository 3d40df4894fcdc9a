// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/FocusReport.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "platform/qt/accessibility/ObjectReference.h"

namespace zelvano {

namespace {

// Qt's bridge (6.4) keeps its AT-SPI objects on this connection, at these paths (its QSPI_OBJECT_PATH_*).
const QString kConnection = QStringLiteral("a11y");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");

QString PathOf(QAccessibleInterface& object)
{
    return QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(&object));
}

// The path last reported focused, as the bridge keeps it: the next report unfocuses it, gone or not.
QString& LastFocus()
{
    static QString path;
    return path;
}

// Sends the state change as the bridge sends it: the state's name, its value, the object and the application.
void SendFocused(const QDBusConnection& connection, const QString& path, bool focused)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    const QString service = connection.baseService();
    signal << QStringLiteral("focused") << int{focused} << 0
           << QVariant::fromValue(
                  QDBusVariant(QVariant::fromValue(ObjectReference{service, QDBusObjectPath(path)})))
           << QVariant::fromValue(ObjectReference{service, QDBusObjectPath(kRoot)});
    connection.send(signal);
}

} // namespace

bool FocusReport::Send(QAccessibleInterface& focus)
{
    const QDBusConnection connection(kConnection);
    if (!connection.isConnected()) {
        return false;
    }
    [[maybe_unused]] static const QMetaType marshalled = qDBusRegisterMetaType<ObjectReference>();
    QString& last = LastFocus();
    if (!last.isEmpty()) {
        SendFocused(connection, last, false);
    }
    last = PathOf(focus);
    SendFocused(connection, last, true);
    return true;
}

} // namespace zelvano
