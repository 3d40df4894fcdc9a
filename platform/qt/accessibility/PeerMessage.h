#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <optional>

#include <QVariantList>

struct DBusMessage;

namespace zelvano {

// A message's arguments between libdbus, which carries an assistive tool's own connection, and QtDBus, whose
// objects answer it.
class PeerMessage {
public:
    PeerMessage() = delete;

    // Returns message's arguments as QtDBus gives a call's: each basic value as itself, a variant as a
    // QDBusVariant. Returns nothing for any other container, which no call to an accessibility object takes.
    static std::optional<QVariantList> Arguments(DBusMessage* message);

    // Appends arguments, as QtDBus hands over a reply from its own objects (complex values as QDBusArgument,
    // variants as QDBusVariant), to message. Returns false, with message incomplete, for a value that has no
    // D-Bus type.
    static bool Append(DBusMessage* message, const QVariantList& arguments);
};

} // namespace zelvano
