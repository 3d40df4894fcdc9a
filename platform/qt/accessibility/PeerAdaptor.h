#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDBusVirtualObject>
#include <QPointer>

namespace zelvano {

// Qt's AT-SPI adaptor (6.4), with the one answer it lacks: the address of the program's own connection for
// assistive tools, which libatspi asks each application for as it first meets it. It takes the adaptor's
// place before Qt's bridge registers the adaptor there, as a tool may ask at once.
class PeerAdaptor : public QDBusVirtualObject {
public:
    // Answers as Qt's adaptor does, once Qt's bridge has made it; address is the connection's.
    PeerAdaptor(QString address, QObject* parent);

    [[nodiscard]] QString introspect(const QString& path) const override;
    // Returns whether message was answered: the address by this object, anything else by Qt's adaptor.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    // Returns Qt's adaptor, or nullptr before Qt's bridge has made it.
    QDBusVirtualObject* Adaptor() const;

    QString address_;
    mutable QPointer<QDBusVirtualObject> adaptor_;
};

} // namespace zelvano
