#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QMetaType>
#include <QString>

namespace zelvano {

// An object as AT-SPI names it, (so): the application's name on the bus and the object's path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

// Writes reference as the structure (so). Does not fail.
inline QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

// Reads the structure (so) into reference; a mismatched argument leaves it as Qt reads it.
inline const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace zelvano

Q_DECLARE_METATYPE(zelvano::ObjectReference)
