/*
 * Puts NO_AT_BRIDGE=1 into the process environment, replacing any value already there.
 */
#include "platform/GtkBridge.h"

#include <QByteArray>
#include <QtGlobal>

namespace zelvano {

int& GtkBridge::Disable(int& argc)
{
    qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
    return argc;
}

} // namespace zelvano
