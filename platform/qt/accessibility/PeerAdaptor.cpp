// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/PeerAdaptor.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace zelvano {

PeerAdaptor::PeerAdaptor(QString address, QObject* parent)
    : QDBusVirtualObject(parent)
    , address_(std::move(address))
{
}

QDBusVirtualObject* PeerAdaptor::Adaptor() const
{
    if (adaptor_ == nullptr) {
        // Qt's bridge (6.4) registers itself for the device events and makes its adaptor as its child.
        const QObject* bridge =
            QDBusConnection(QStringLiteral("a11y"))
                .objectRegisteredAt(QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"));
        adaptor_ = bridge != nullptr
                       ? bridge->findChild<QDBusVirtualObject*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr;
    }
    return adaptor_;
}

QString PeerAdaptor::introspect(const QString& path) const
{
    QDBusVirtualObject* adaptor = Adaptor();
    return adaptor != nullptr ? adaptor->introspect(path) : QString();
}

bool PeerAdaptor::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.type() == QDBusMessage::MethodCallMessage &&
        message.interface() == QLatin1String("org.a11y.atspi.Application") &&
        message.member() == QLatin1String("GetApplicationBusAddress")) {
        return connection.send(message.createReply(address_));
    }
    QDBusVirtualObject* adaptor = Adaptor();
    return adaptor != nullptr && adaptor->handleMessage(message, connection);
}

} // namespace zelvano
