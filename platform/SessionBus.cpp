/*
 * Turns D-Bus autolaunch off unless an address or a bus file is found.
 */
#include "platform/SessionBus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace zelvano {

int& SessionBus::NoAutolaunch(int& argc)
{
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // An empty runtimeDir would make the check look at /bus in the root.
        if (runtimeDir.isEmpty() || !QFileInfo::exists(runtimeDir + QStringLiteral("/bus"))) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
        }
    }
    return argc;
}

} // namespace zelvano
